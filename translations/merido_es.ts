<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>ArchiveCompany</name>
    <message>
        <source>Archivio Aziende</source>
        <translation>Archivo Empresas</translation>
    </message>
</context>
<context>
    <name>ArchiveInstallation</name>
    <message>
        <source>Archivio Installazioni</source>
        <translation>Archivo Instalaciones</translation>
    </message>
</context>
<context>
    <name>ArchiveMeasures</name>
    <message>
        <source>Archivio Misure</source>
        <translation>Archivo Medidas</translation>
    </message>
    <message>
        <source>Moduli</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Stringhe</source>
        <translation>Cadenas</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ArchivePanel</name>
    <message>
        <source>Archivio Moduli</source>
        <translation>Archivo Módulos</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nuevo Módulo</translation>
    </message>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modificar Módulo</translation>
    </message>
    <message>
        <source>Modifica Marca</source>
        <translation>Modificar Marca</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Trova</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ArchiveRecordMenu</name>
    <message>
        <source>Nuova</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>CompanyForm</name>
    <message>
        <source>Modifica Azienda</source>
        <translation>Modificar Empresa</translation>
    </message>
    <message>
        <source>Inserimento Azienda</source>
        <translation>Nueva Empresa</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Apellido / Razón social</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Codice Fiscale</source>
        <translation>Código Fiscal</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Apellido
Razón social</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Cód. Fisc.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Deve essere di </source>
        <translation>Debe tener </translation>
    </message>
    <message>
        <source>caratteri</source>
        <translation>caracteres</translation>
    </message>
    <message>
        <source>Deve essere di almeno 5 caratteri</source>
        <translation>Debe tener al menos 5 caracteres</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Demasiado largo.</translation>
    </message>
    <message>
        <source>Aggiornamento Azienda</source>
        <translation>Actualización Empresa</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Realizado con éxito.</translation>
    </message>
    <message>
        <source>Azienda Salvata.</source>
        <translation>Empresa guardada.</translation>
    </message>
    <message>
        <source>Azienda</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Nome dell&apos;azienda già presente.</source>
        <translation>Nombre de la empresa ya presente.</translation>
    </message>
    <message>
        <source> è già presente.</source>
        <translation> ya está presente.</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> ya presente.</translation>
    </message>
    <message>
        <source>Installazione inserita</source>
        <translation>Instalación añadida</translation>
    </message>
</context>
<context>
    <name>DebugDataView</name>
    <message>
        <source>Misura Salvata.</source>
        <translation>Medida guardada.</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Nome della misura già presente.</source>
        <translation>Nombre de la medida ya presente.</translation>
    </message>
    <message>
        <source>Misura non salvata.</source>
        <translation>Medida no guardada.</translation>
    </message>
    <message>
        <source>Cartella dei dati di debug non accessibile.</source>
        <translation>Carpeta de datos de depuración no accesible.</translation>
    </message>
</context>
<context>
    <name>DeletePanel</name>
    <message>
        <source>Cancella Modulo / Modello</source>
        <translation>Borrar Módulo / Modelo</translation>
    </message>
    <message>
        <source>Cancella Modello</source>
        <translation>Borrar Modelo</translation>
    </message>
    <message>
        <source>Cancella Marca</source>
        <translation>Borrar Marca</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <source>Numero di Modelli : </source>
        <translation>Número de Modelos : </translation>
    </message>
    <message>
        <source>Cancella Modulo...</source>
        <translation>Borrando módulo...</translation>
    </message>
    <message>
        <source>Impossibile cancellare la marca.</source>
        <translation>No se pudo borrar la marca.</translation>
    </message>
</context>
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
    <name>DialogCopy</name>
    <message>
        <source>Apri</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Cancelar...</translation>
    </message>
    <message>
        <source>Copia DataBase</source>
        <translation>Copia de la base de datos</translation>
    </message>
    <message>
        <source>Terminato</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Disconnettere la chiavetta USB prima di scollegarla.</source>
        <translation>Desconecte la memoria USB antes de retirarla.</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Copiar desde...</translation>
    </message>
    <message>
        <source>Selezionare la sorgente</source>
        <translation>Seleccione el origen</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Copiar a...</translation>
    </message>
    <message>
        <source>Selezionare la destinazione</source>
        <translation>Seleccione el destino</translation>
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
    <name>DialogFileUpg</name>
    <message>
        <source>Elenco file UPG</source>
        <translation>Lista de archivos UPG</translation>
    </message>
    <message>
        <source>Selezionare il file</source>
        <translation>Seleccione el archivo</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
    <name>DialogGateTest</name>
    <message>
        <source>Tensione di Gate da Impostare</source>
        <translation>Tensión de gate a ajustar</translation>
    </message>
    <message>
        <source>Tensione di Gate inserita.</source>
        <translation>Tensión de gate introducida.</translation>
    </message>
    <message>
        <source>Esecuzione comando...</source>
        <translation>Ejecutando comando...</translation>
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
    <name>DialogInfoSave</name>
    <message>
        <source>Salvataggio</source>
        <translation>Guardado</translation>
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
        <translation>Restablecer</translation>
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
    <name>DialogSweepRun</name>
    <message>
        <source>Esecuzione comando User...</source>
        <translation>Ejecutando comando User...</translation>
    </message>
    <message>
        <source>Esecuzione comando Debug...</source>
        <translation>Ejecutando comando Debug...</translation>
    </message>
</context>
<context>
    <name>DialogSystem</name>
    <message>
        <source>Impostazione MERIDO</source>
        <translation>Configuración MERIDO</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Conferma data e ora</source>
        <translation>Confirmar fecha y hora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Data/Ora</source>
        <translation>Fecha/Hora</translation>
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
        <source>Ambiente</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Auto (EN 60904-5)</source>
        <translation>Auto (EN 60904-5)</translation>
    </message>
    <message>
        <source>Manuale</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Rs-232 Serial Adapter</source>
        <translation>Adaptador serie RS-232</translation>
    </message>
    <message>
        <source>Bluetooth Adapter</source>
        <translation>Adaptador Bluetooth</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Numero Seriale</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Versione SW</source>
        <translation>Versión SW</translation>
    </message>
    <message>
        <source>Versione Power</source>
        <translation>Versión Power</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Imposta data e ora</source>
        <translation>Fijar fecha y hora</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Sens. Pyra</source>
        <translation>Sens. Pira</translation>
    </message>
    <message>
        <source>Irraggiamento Minimo</source>
        <translation>Irradiancia mínima</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unidad remota</translation>
    </message>
    <message>
        <source>Bluetooth Address (MAC)</source>
        <translation>Dirección Bluetooth (MAC)</translation>
    </message>
    <message>
        <source>Nome Dispositivo</source>
        <translation>Nombre dispositivo</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Memoria occupata</source>
        <translation>Memoria ocupada</translation>
    </message>
    <message>
        <source>Sens. Piranometro mV/(kW/m²)</source>
        <translation>Sens. piranómetro mV/(kW/m²)</translation>
    </message>
    <message>
        <source>Sens. Piranometro</source>
        <translation>Sens. piranómetro</translation>
    </message>
    <message>
        <source>Bluetooh MAC (formato AA:BB:CC:DD:EE:FF)</source>
        <translation>MAC Bluetooth (formato AA:BB:CC:DD:EE:FF)</translation>
    </message>
    <message>
        <source>MAC deve essere formato da 48 bit.</source>
        <translation>La MAC debe tener 48 bits.</translation>
    </message>
    <message>
        <source>Bluetooth MAC</source>
        <translation>MAC Bluetooth</translation>
    </message>
    <message>
        <source>Nome Dispositivo Remoto</source>
        <translation>Nombre del dispositivo remoto</translation>
    </message>
    <message>
        <source>Il nome non può essere nullo.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Nome troppo lungo.</source>
        <translation>Nombre demasiado largo.</translation>
    </message>
    <message>
        <source>Carattere non ammesso nel nome.</source>
        <translation>Carácter no admitido en el nombre.</translation>
    </message>
    <message>
        <source>Bluetooth Nome Dispositivo Remoto</source>
        <translation>Bluetooth nombre del dispositivo remoto</translation>
    </message>
    <message>
        <source>Temperatura Manuale (°C)</source>
        <translation>Temperatura manual (°C)</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Número no válido.</translation>
    </message>
    <message>
        <source>Temperatura manuale</source>
        <translation>Temperatura manual</translation>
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
    <name>EditBrand</name>
    <message>
        <source>Modifica Marca</source>
        <translation>Modificar Marca</translation>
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
        <source>&lt;Nuova Marca&gt;</source>
        <translation>&lt;Nueva Marca&gt;</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Texto introducido no válido.</translation>
    </message>
    <message>
        <source>Marca Modulo</source>
        <translation>Marca del Módulo</translation>
    </message>
    <message>
        <source>Inserita nuova marca</source>
        <translation>Nueva marca añadida</translation>
    </message>
    <message>
        <source>Aggiornamento eseguito.</source>
        <translation>Actualización realizada.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error al guardar.</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modificar Módulo</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Realizado con éxito.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error al guardar.</translation>
    </message>
</context>
<context>
    <name>EditSelectedPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modificar Módulo</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Realizado con éxito.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error al guardar.</translation>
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
    <name>FindPanel</name>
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
        <source>Pmax : </source>
        <translation>Pmax : </translation>
    </message>
    <message>
        <source>Pmax non può essere negativa : </source>
        <translation>Pmax no puede ser negativa : </translation>
    </message>
    <message>
        <source>Pmax Minima</source>
        <translation>Pmax Mínima</translation>
    </message>
    <message>
        <source>Pmax Minima non può essere negativa : </source>
        <translation>Pmax mínima no puede ser negativa : </translation>
    </message>
    <message>
        <source>Pmax minima è maggiore di Pmax massima</source>
        <translation>Pmax mínima es mayor que Pmax máxima</translation>
    </message>
    <message>
        <source>Pmax Massima</source>
        <translation>Pmax Máxima</translation>
    </message>
    <message>
        <source>Pmax Massima non può essere negativa : </source>
        <translation>Pmax máxima no puede ser negativa : </translation>
    </message>
    <message>
        <source>Pmax Massima è minore di Pmax Minima.</source>
        <translation>Pmax máxima es menor que Pmax mínima.</translation>
    </message>
    <message>
        <source>Vmpp : </source>
        <translation>Vmpp : </translation>
    </message>
    <message>
        <source>Vmpp non può essere negativa : </source>
        <translation>Vmpp no puede ser negativa : </translation>
    </message>
    <message>
        <source>Vmpp Minima</source>
        <translation>Vmpp Mínima</translation>
    </message>
    <message>
        <source>Vmpp Minima non può essere negativa : </source>
        <translation>Vmpp mínima no puede ser negativa : </translation>
    </message>
    <message>
        <source>Vmpp Minima è maggiore di Vmpp Massima</source>
        <translation>Vmpp mínima es mayor que Vmpp máxima</translation>
    </message>
    <message>
        <source>Vmpp Massima</source>
        <translation>Vmpp Máxima</translation>
    </message>
    <message>
        <source>Vmpp Massima non può essere negativa : </source>
        <translation>Vmpp máxima no puede ser negativa : </translation>
    </message>
    <message>
        <source>Vmpp Massima è minore di Vmpp Minima.</source>
        <translation>Vmpp máxima es menor que Vmpp mínima.</translation>
    </message>
    <message>
        <source>Impp : </source>
        <translation>Impp : </translation>
    </message>
    <message>
        <source>Impp non può essere negativa : </source>
        <translation>Impp no puede ser negativa : </translation>
    </message>
    <message>
        <source>Impp Minima</source>
        <translation>Impp Mínima</translation>
    </message>
    <message>
        <source>Minimum Impp</source>
        <translation>Impp Mínima</translation>
    </message>
    <message>
        <source>Impp Minima non può essere negativa : </source>
        <translation>Impp mínima no puede ser negativa : </translation>
    </message>
    <message>
        <source>Impp Minima è maggiore di Impp Massima.</source>
        <translation>Impp mínima es mayor que Impp máxima.</translation>
    </message>
    <message>
        <source>Impp Massima</source>
        <translation>Impp Máxima</translation>
    </message>
    <message>
        <source>Impp Massima non può essere negativa : </source>
        <translation>Impp máxima no puede ser negativa : </translation>
    </message>
    <message>
        <source>Impp Massima è minore di Impp Minima.</source>
        <translation>Impp máxima es menor que Impp mínima.</translation>
    </message>
    <message>
        <source>Ricerca Modulo</source>
        <translation>Búsqueda de Módulo</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Modello trovato : </source>
        <translation>Modelos encontrados : </translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Texto introducido no válido.</translation>
    </message>
    <message>
        <source>Ricerca Modulo...</source>
        <translation>Buscando módulo...</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Cancelar...</translation>
    </message>
    <message>
        <source>Nessun risultato trovato.</source>
        <translation>Ningún resultado encontrado.</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modelo</translation>
    </message>
</context>
<context>
    <name>InstallationForm</name>
    <message>
        <source>Modifica Installazione</source>
        <translation>Modificar Instalación</translation>
    </message>
    <message>
        <source>Inserimento Installazione</source>
        <translation>Nueva Instalación</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Id Instalación</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Numero delle stringhe</source>
        <translation>Número de cadenas</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Potencia Nominal</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>N.º de cadenas</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Potencia Nom.</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Medidas Módulo</translation>
    </message>
    <message>
        <source>Misure Moduli</source>
        <translation>Medidas Módulos</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>Medidas Cadenas</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Número no válido.</translation>
    </message>
    <message>
        <source>Non ammesso</source>
        <translation>No admitido</translation>
    </message>
    <message>
        <source>Aggiornameno Installazione</source>
        <translation>Actualización Instalación</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Realizado con éxito.</translation>
    </message>
    <message>
        <source>Installazione Salvata.</source>
        <translation>Instalación guardada.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Nome dell&apos;installazione già presente.</source>
        <translation>Nombre de la instalación ya presente.</translation>
    </message>
    <message>
        <source>Misure inserita</source>
        <translation>Medida añadida</translation>
    </message>
    <message>
        <source>Misura inserita</source>
        <translation>Medida añadida</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> ya presente.</translation>
    </message>
    <message>
        <source>Già presente.</source>
        <translation>Ya presente.</translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation>Borrado</translation>
    </message>
</context>
<context>
    <name>ListCompany</name>
    <message>
        <source>Lista Aziende</source>
        <translation>Lista Empresas</translation>
    </message>
    <message>
        <source>Cogn./Denom.</source>
        <translation>Apell./Razón</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cód.</translation>
    </message>
</context>
<context>
    <name>ListInstallation</name>
    <message>
        <source>Lista Installazioni</source>
        <translation>Lista Instalaciones</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ciudad</translation>
    </message>
</context>
<context>
    <name>ListMeasures</name>
    <message>
        <source>Lista Misure Stringhe</source>
        <translation>Medidas Cadenas</translation>
    </message>
    <message>
        <source>Lista Misure Moduli</source>
        <translation>Medidas Módulos</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <source>Cancella Misure Stringhe</source>
        <translation>Borrar Medida Cadena</translation>
    </message>
    <message>
        <source>Cancella Misure Modulo</source>
        <translation>Borrar Medida Módulo</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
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
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Lista Moduli</source>
        <translation>Lista de Módulos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
    <name>ModelForm</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modificar Módulo</translation>
    </message>
    <message>
        <source>Pmax</source>
        <translation>Pmax</translation>
    </message>
    <message>
        <source>Pmax : </source>
        <translation>Pmax : </translation>
    </message>
    <message>
        <source>Temperatura Nominale della Cella - NOCT [°C]</source>
        <translation>Temperatura nominal de la célula - NOCT [°C]</translation>
    </message>
    <message>
        <source>NOCT [°C]</source>
        <translation>NOCT [°C]</translation>
    </message>
    <message>
        <source>NOCT : </source>
        <translation>NOCT : </translation>
    </message>
    <message>
        <source>Vmpp</source>
        <translation>Vmpp</translation>
    </message>
    <message>
        <source>Vmpp : </source>
        <translation>Vmpp : </translation>
    </message>
    <message>
        <source>Impp</source>
        <translation>Impp</translation>
    </message>
    <message>
        <source>Impp : </source>
        <translation>Impp : </translation>
    </message>
    <message>
        <source>Voc</source>
        <translation>Voc</translation>
    </message>
    <message>
        <source>Voc : </source>
        <translation>Voc : </translation>
    </message>
    <message>
        <source>Isc</source>
        <translation>Isc</translation>
    </message>
    <message>
        <source>Isc : </source>
        <translation>Isc : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Isc [%/°C]</source>
        <translation>Coeficiente de temperatura de Isc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Isc [%/°C]</source>
        <translation>Coeficiente de temperatura Isc [%/°C]</translation>
    </message>
    <message>
        <source>Alpha : </source>
        <translation>Alfa : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Voc [%/°C]</source>
        <translation>Coeficiente de temperatura de Voc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Voc [%/°C]</source>
        <translation>Coeficiente de temperatura Voc [%/°C]</translation>
    </message>
    <message>
        <source>Beta : </source>
        <translation>Beta : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Pmax [%/°C]</source>
        <translation>Coeficiente de temperatura de Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Pmax [%/°C]</source>
        <translation>Coeficiente de temperatura Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Gamma : </source>
        <translation>Gamma : </translation>
    </message>
    <message>
        <source>Tolleranza Minima [%]</source>
        <translation>Tolerancia Mínima [%]</translation>
    </message>
    <message>
        <source>Toll- : </source>
        <translation>Tol- : </translation>
    </message>
    <message>
        <source>Tolleranza Massima [%]</source>
        <translation>Tolerancia Máxima [%]</translation>
    </message>
    <message>
        <source>Toll+ : </source>
        <translation>Tol+ : </translation>
    </message>
    <message>
        <source>Sconosciuto</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Monocristallino</source>
        <translation>Monocristalino</translation>
    </message>
    <message>
        <source>Policristallino</source>
        <translation>Policristalino</translation>
    </message>
    <message>
        <source>Film Sottile</source>
        <translation>Capa Fina</translation>
    </message>
    <message>
        <source>Amorfo</source>
        <translation>Amorfo</translation>
    </message>
    <message>
        <source>MicroMorfo</source>
        <translation>Micromorfo</translation>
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
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Modifica Modello Modulo</source>
        <translation>Modificar modelo del módulo</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Texto introducido no válido.</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Demasiado largo.</translation>
    </message>
    <message>
        <source>Modello vuoto.</source>
        <translation>Modelo vacío.</translation>
    </message>
    <message>
        <source>Modello Modulo</source>
        <translation>Modelo del Módulo</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nuevo Módulo</translation>
    </message>
</context>
<context>
    <name>NewPanel</name>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nuevo Módulo</translation>
    </message>
    <message>
        <source>Aggiornamento Modulo</source>
        <translation>Actualización del módulo</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Realizado con éxito.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error al guardar.</translation>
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
    <name>RecordChooser</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <source>Errore nel salvataggio.</source>
        <translation>Error al guardar.</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Apri</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
    <name>SelectCompany</name>
    <message>
        <source>Cancella Azienda</source>
        <translation>Borrar Empresa</translation>
    </message>
    <message>
        <source>Aggiungere Installazioni ad Azienda</source>
        <translation>Añadir Instalaciones a Empresa</translation>
    </message>
    <message>
        <source>Selezione Azienda</source>
        <translation>Selección Empresa</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Agg. Installazione</source>
        <translation>Añad. Instalación</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Apellido
Razón social</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Apellido / Razón social</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cod. Fis.</source>
        <translation>Cód. Fisc.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>SelectInstallation</name>
    <message>
        <source>Cancella Installazione</source>
        <translation>Borrar Instalación</translation>
    </message>
    <message>
        <source>Aggiungere Installazione</source>
        <translation>Añadir Instalación</translation>
    </message>
    <message>
        <source>Selezione Installazione</source>
        <translation>Selección Instalación</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Agg.</source>
        <translation>Añad.</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>N.º de cadenas</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Potencia Nominal</translation>
    </message>
</context>
<context>
    <name>ServiceTool</name>
    <message>
        <source>Excessive Voltage.</source>
        <translation>Tensión excesiva.</translation>
    </message>
    <message>
        <source>Eccessive Current.</source>
        <translation>Corriente excesiva.</translation>
    </message>
    <message>
        <source>Eccessive Power.</source>
        <translation>Potencia excesiva.</translation>
    </message>
    <message>
        <source>Eccessive Energy.</source>
        <translation>Energía excesiva.</translation>
    </message>
    <message>
        <source>Reverse Polarity.</source>
        <translation>Polaridad invertida.</translation>
    </message>
    <message>
        <source>Negative is Floating.</source>
        <translation>El negativo está flotante.</translation>
    </message>
    <message>
        <source>Tensione Bassa.</source>
        <translation>Tensión baja.</translation>
    </message>
    <message>
        <source>Corrente Bassa.</source>
        <translation>Corriente baja.</translation>
    </message>
    <message>
        <source>Problem on access Serial Port.</source>
        <translation>Problema de acceso al puerto serie.</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Placa de potencia</translation>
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
<context>
    <name>UsbDialog</name>
    <message>
        <source>Connetti</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnetti</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Copiar a...</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Copiar desde...</translation>
    </message>
    <message>
        <source>Aggiornamento</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>E&apos; connesso</source>
        <translation>Está conectado</translation>
    </message>
    <message>
        <source>E&apos; disconnesso</source>
        <translation>Está desconectado</translation>
    </message>
    <message>
        <source>Usb Device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>Inserisci Usb Device.</source>
        <translation>Inserte el dispositivo USB.</translation>
    </message>
    <message>
        <source>Connessione...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Disconnessione...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Aggiornamento MERIDO...</source>
        <translation>Actualizando MERIDO...</translation>
    </message>
    <message>
        <source>MERIDO Aggiornamento</source>
        <translation>Actualización de MERIDO</translation>
    </message>
    <message>
        <source>Riavviare MERIDO</source>
        <translation>Reinicie MERIDO</translation>
    </message>
    <message>
        <source>Firmware della scheda di potenza non aggiornato.</source>
        <translation>El firmware de la placa de potencia no se ha actualizado.</translation>
    </message>
</context>
<context>
    <name>ViewCompany</name>
    <message>
        <source>Visualizza Azienda</source>
        <translation>Ver Empresa</translation>
    </message>
    <message>
        <source>Cognome \ Denominazione</source>
        <translation>Apellido \ Razón social</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Cód. Fisc.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
</context>
<context>
    <name>ViewInstallation</name>
    <message>
        <source>Installazione</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Id Instalación</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>N.º de cadenas</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Potencia Nom.</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Medidas Módulo</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>Medidas Cadenas</translation>
    </message>
    <message>
        <source>Visualizza Grafico</source>
        <translation>Ver Gráfico</translation>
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
    <name>ViewMeasures</name>
    <message>
        <source>Misure</source>
        <translation>Medidas</translation>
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
        <source>Rs</source>
        <translation>Rs</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Ambiente</translation>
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
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Misura non leggibile.</source>
        <translation>Medida no legible.</translation>
    </message>
</context>
</TS>
