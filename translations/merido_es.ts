<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>DialogAmbiente</name>
    <message>
        <source>Misure Ambiente</source>
        <translation>Medidas ambientales</translation>
    </message>
    <message>
        <source>Irr.</source>
        <translation>Irr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Attivazione Collegamento.</source>
        <translation>Activando enlace.</translation>
    </message>
    <message>
        <source>Temp. Auto</source>
        <translation>Temp. auto</translation>
    </message>
    <message>
        <source>Temp. Manuale</source>
        <translation>Temp. manual</translation>
    </message>
    <message>
        <source>Temp. Mod.</source>
        <translation>Temp. mód.</translation>
    </message>
    <message>
        <source>Temp. Amb.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>Attivazione Collegamento..</source>
        <translation>Activando enlace..</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Enlace remoto...</translation>
    </message>
    <message>
        <source>Collegamento Remoto.</source>
        <translation>Enlace remoto.</translation>
    </message>
    <message>
        <source>Collegamento Remoto..</source>
        <translation>Enlace remoto..</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>No conectada o ausente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unidad remota</translation>
    </message>
</context>
<context>
    <name>DialogBrightness</name>
    <message>
        <source>Luminosità</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogCollegamenti</name>
    <message>
        <source>Continua</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>DialogDatiElettrici</name>
    <message>
        <source>Dati Elettrici Misurati</source>
        <translation>Datos Eléctricos Medidos</translation>
    </message>
    <message>
        <source>Pmax</source>
        <translation>Pmax</translation>
    </message>
    <message>
        <source>Vmpp</source>
        <translation>Vmpp</translation>
    </message>
    <message>
        <source>Impp</source>
        <translation>Impp</translation>
    </message>
    <message>
        <source>Voc</source>
        <translation>Voc</translation>
    </message>
    <message>
        <source>Isc</source>
        <translation>Isc</translation>
    </message>
    <message>
        <source>FF</source>
        <translation>FF</translation>
    </message>
    <message>
        <source>DPmax</source>
        <translation>DPmax</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogDegrado</name>
    <message>
        <source>Degrado Modulo</source>
        <translation>Degradación Módulo</translation>
    </message>
    <message>
        <source>Degrado Stringa</source>
        <translation>Degradación Cadena</translation>
    </message>
    <message>
        <source>Anni : </source>
        <translation>Años : </translation>
    </message>
    <message>
        <source>Degrado : </source>
        <translation>Degradación : </translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Non Applicare</source>
        <translation>No aplicar</translation>
    </message>
    <message>
        <source>Degrado Modulo : Anni</source>
        <translation>Degradación Módulo : Años</translation>
    </message>
    <message>
        <source>Degrado Modulo : Degrado %</source>
        <translation>Degradación Módulo : Degradación %</translation>
    </message>
    <message>
        <source>Degrado Anni</source>
        <translation>Degradación Años</translation>
    </message>
    <message>
        <source>Degrado Percentuale</source>
        <translation>Degradación Porcentaje</translation>
    </message>
</context>
<context>
    <name>DialogFreeSpace</name>
    <message>
        <source>Memoria occupata</source>
        <translation>Memoria ocupada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>Salvataggio Misure Modulo</source>
        <translation>Guardar Medidas Módulo</translation>
    </message>
    <message>
        <source>Salvataggio Misure Stringhe</source>
        <translation>Guardar Medidas Cadenas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>DialogNumber</name>
    <message>
        <source>Numero di Moduli</source>
        <translation>Número de módulos</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Numero di Moduli : </source>
        <translation>Número de módulos : </translation>
    </message>
</context>
<context>
    <name>DialogRs</name>
    <message>
        <source>Irr.</source>
        <translation>Irr.</translation>
    </message>
    <message>
        <source>Attivazione Collegamento..</source>
        <translation>Activando enlace..</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Attivazione Collegamento...</source>
        <translation>Activando enlace...</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Enlace remoto...</translation>
    </message>
    <message>
        <source>Irradiazione troppo bassa.</source>
        <translation>Irradiancia demasiado baja.</translation>
    </message>
    <message>
        <source>Irradiazione troppo alta.</source>
        <translation>Irradiancia demasiado alta.</translation>
    </message>
    <message>
        <source>Irradiazione</source>
        <translation>Irradiancia</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Midiendo módulo...</translation>
    </message>
    <message>
        <source>Misura Fase 1</source>
        <translation>Medida fase 1</translation>
    </message>
    <message>
        <source>Misura Fase 2</source>
        <translation>Medida fase 2</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>No conectada o ausente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unidad remota</translation>
    </message>
</context>
<context>
    <name>DialogShutDown</name>
    <message>
        <source>Batteria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Batteria Insufficiente.</source>
        <translation>Batería baja.</translation>
    </message>
    <message>
        <source>Ricaricare la batteria.</source>
        <translation>Recargue la batería.</translation>
    </message>
</context>
<context>
    <name>DialogViewRs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EmbKeyboard</name>
    <message>
        <source>ESC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.?123</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureScreen</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Confronto</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Potenza OPC</source>
        <translation>Potencia OPC</translation>
    </message>
    <message>
        <source>Potenza STC</source>
        <translation>Potencia STC</translation>
    </message>
    <message>
        <source>Connessione Unità Remota</source>
        <translation>Conexión unidad remota</translation>
    </message>
    <message>
        <source>Attivazione Collegamento...</source>
        <translation>Activando enlace...</translation>
    </message>
    <message>
        <source>Acquisizione Misure Ambiente</source>
        <translation>Adquisición de medidas ambientales</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>No conectada o ausente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unidad remota</translation>
    </message>
    <message>
        <source>Temperatura non rilevata.</source>
        <translation>Temperatura no detectada.</translation>
    </message>
    <message>
        <source>Irradiazione non rilevata.</source>
        <translation>Irradiancia no detectada.</translation>
    </message>
    <message>
        <source>Misure Ambiente</source>
        <translation>Medidas ambientales</translation>
    </message>
    <message>
        <source>Irraggiamento insufficiente (&lt; </source>
        <translation>Irradiancia insuficiente (&lt; </translation>
    </message>
    <message>
        <source>Generazione Grafico...</source>
        <translation>Generando gráfico...</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Valori STC non disponibili.
Ripetere.</source>
        <translation>Valores STC no disponibles.
Repetir.</translation>
    </message>
    <message>
        <source>Delta Irraggiamento Elevato</source>
        <translation>Delta de irradiancia elevado</translation>
    </message>
    <message>
        <source>Temperatura fuori limite.</source>
        <translation>Temperatura fuera de límites.</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Nome della misura già presente.</source>
        <translation>Nombre de medida ya presente.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error al guardar.</translation>
    </message>
    <message>
        <source>Misura Salvata.</source>
        <translation>Medida guardada.</translation>
    </message>
</context>
<context>
    <name>Orbel</name>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>Archivio
Moduli</source>
        <translation>Archivo
Módulos</translation>
    </message>
    <message>
        <source>Archivio
Misure</source>
        <translation>Archivo
Medidas</translation>
    </message>
    <message>
        <source>Archivio
Installazioni</source>
        <translation>Archivo
Instalaciones</translation>
    </message>
    <message>
        <source>Archivio
Aziende</source>
        <translation>Archivo
Empresas</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Quintor</source>
        <translation>Quintor</translation>
    </message>
</context>
<context>
    <name>PanelIV</name>
    <message>
        <source>Tensione Eccessiva.</source>
        <translation>Tensión excesiva.</translation>
    </message>
    <message>
        <source>Corrente Eccessiva.</source>
        <translation>Corriente excesiva.</translation>
    </message>
    <message>
        <source>Potenza Eccessiva.</source>
        <translation>Potencia excesiva.</translation>
    </message>
    <message>
        <source>Energia Eccessiva.</source>
        <translation>Energía excesiva.</translation>
    </message>
    <message>
        <source>Polarità Inversa.</source>
        <translation>Polaridad invertida.</translation>
    </message>
    <message>
        <source>Negativo Flottante.</source>
        <translation>Negativo flotante.</translation>
    </message>
    <message>
        <source>Tensione troppo bassa.</source>
        <translation>Tensión demasiado baja.</translation>
    </message>
    <message>
        <source>Corrente troppo bassa.</source>
        <translation>Corriente demasiado baja.</translation>
    </message>
    <message>
        <source>Attendere raffreddamento...
Strumento surriscaldato.
Attendere prima di riprendere i test.</source>
        <translation>Espere el enfriamiento...
Instrumento sobrecalentado.
Espere antes de reanudar las pruebas.</translation>
    </message>
    <message>
        <source>Eseguito ripristino modulo potenza.</source>
        <translation>Módulo de potencia restablecido.</translation>
    </message>
    <message>
        <source>Problema di connessione al Power Device.</source>
        <translation>Problema de conexión con el Power Device.</translation>
    </message>
    <message>
        <source>Panel IV</source>
        <translation>Módulo IV</translation>
    </message>
    <message>
        <source>Rs</source>
        <translation>Rs</translation>
    </message>
    <message>
        <source>Calcolo</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Midiendo módulo...</translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>Misure</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>STC</source>
        <translation>STC</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OPC</source>
        <translation>OPC</translation>
    </message>
</context>
<context>
    <name>ReferencePanel</name>
    <message>
        <source>Modulo di Riferimento</source>
        <translation>Módulo de referencia</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Caratteristiche</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Nuovo Modello</source>
        <translation>Nuevo modelo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>ScreenDialog</name>
    <message>
        <source>Conferma?</source>
        <translation>¿Confirmar?</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Demasiado largo.</translation>
    </message>
    <message>
        <source>Testo inserito</source>
        <translation>Texto introducido</translation>
    </message>
    <message>
        <source>Numero non valido : </source>
        <translation>Número no válido : </translation>
    </message>
</context>
<context>
    <name>StringIV</name>
    <message>
        <source>String IV</source>
        <translation>Cadena IV</translation>
    </message>
    <message>
        <source>Misura Stringa...</source>
        <translation>Midiendo cadena...</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>Cadena</translation>
    </message>
</context>
</TS>
