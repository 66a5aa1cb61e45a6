<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>DialogAmbiente</name>
    <message>
        <source>Misure Ambiente</source>
        <translation>Misure Ambiente</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Attivazione Collegamento.</source>
        <translation>Attivazione Collegamento.</translation>
    </message>
    <message>
        <source>Temp. Auto</source>
        <translation>Temp. Auto</translation>
    </message>
    <message>
        <source>Temp. Manuale</source>
        <translation>Temp. Manuale</translation>
    </message>
    <message>
        <source>Temp. Mod.</source>
        <translation>Temp. Mod.</translation>
    </message>
    <message>
        <source>Temp. Amb.</source>
        <translation>Temp. Amb.</translation>
    </message>
    <message>
        <source>Attivazione Collegamento..</source>
        <translation>Attivazione Collegamento..</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Collegamento Remoto...</translation>
    </message>
    <message>
        <source>Collegamento Remoto.</source>
        <translation>Collegamento Remoto.</translation>
    </message>
    <message>
        <source>Collegamento Remoto..</source>
        <translation>Collegamento Remoto..</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Non connessa o assente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unità Remota</translation>
    </message>
</context>
<context>
    <name>DialogBrightness</name>
    <message>
        <source>Luminosità</source>
        <translation>Luminosità</translation>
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
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>DialogDatiElettrici</name>
    <message>
        <source>Dati Elettrici Misurati</source>
        <translation>Dati Elettrici Misurati</translation>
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
        <translation>Degrado Modulo</translation>
    </message>
    <message>
        <source>Degrado Stringa</source>
        <translation>Degrado Stringa</translation>
    </message>
    <message>
        <source>Anni : </source>
        <translation>Anni : </translation>
    </message>
    <message>
        <source>Degrado : </source>
        <translation>Degrado : </translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Non Applicare</source>
        <translation>Non Applicare</translation>
    </message>
    <message>
        <source>Degrado Modulo : Anni</source>
        <translation>Degrado Modulo : Anni</translation>
    </message>
    <message>
        <source>Degrado Modulo : Degrado %</source>
        <translation>Degrado Modulo : Degrado %</translation>
    </message>
    <message>
        <source>Degrado Anni</source>
        <translation>Degrado Anni</translation>
    </message>
    <message>
        <source>Degrado Percentuale</source>
        <translation>Degrado Percentuale</translation>
    </message>
</context>
<context>
    <name>DialogFreeSpace</name>
    <message>
        <source>Memoria occupata</source>
        <translation>Memoria occupata</translation>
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
        <translation>Salvataggio Misure Modulo</translation>
    </message>
    <message>
        <source>Salvataggio Misure Stringhe</source>
        <translation>Salvataggio Misure Stringhe</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>DialogNumber</name>
    <message>
        <source>Numero di Moduli</source>
        <translation>Numero di Moduli</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Numero di Moduli : </source>
        <translation>Numero di Moduli : </translation>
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
        <translation>Attivazione Collegamento..</translation>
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
        <translation>Attivazione Collegamento...</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Collegamento Remoto...</translation>
    </message>
    <message>
        <source>Irradiazione troppo bassa.</source>
        <translation>Irradiazione troppo bassa.</translation>
    </message>
    <message>
        <source>Irradiazione troppo alta.</source>
        <translation>Irradiazione troppo alta.</translation>
    </message>
    <message>
        <source>Irradiazione</source>
        <translation>Irradiazione</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Misura Modulo...</translation>
    </message>
    <message>
        <source>Misura Fase 1</source>
        <translation>Misura Fase 1</translation>
    </message>
    <message>
        <source>Misura Fase 2</source>
        <translation>Misura Fase 2</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Non connessa o assente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unità Remota</translation>
    </message>
</context>
<context>
    <name>DialogShutDown</name>
    <message>
        <source>Batteria</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Batteria Insufficiente.</source>
        <translation>Batteria Insufficiente.</translation>
    </message>
    <message>
        <source>Ricaricare la batteria.</source>
        <translation>Ricaricare la batteria.</translation>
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
        <translation>ESC</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source>.?123</source>
        <translation>.?123</translation>
    </message>
    <message>
        <source>ABC</source>
        <translation>ABC</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LEFT</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>RIGHT</translation>
    </message>
</context>
<context>
    <name>MeasureScreen</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Confronto</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Misurato</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Potenza OPC</source>
        <translation>Potenza OPC</translation>
    </message>
    <message>
        <source>Potenza STC</source>
        <translation>Potenza STC</translation>
    </message>
    <message>
        <source>Connessione Unità Remota</source>
        <translation>Connessione Unità Remota</translation>
    </message>
    <message>
        <source>Attivazione Collegamento...</source>
        <translation>Attivazione Collegamento...</translation>
    </message>
    <message>
        <source>Acquisizione Misure Ambiente</source>
        <translation>Acquisizione Misure Ambiente</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Non connessa o assente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unità Remota</translation>
    </message>
    <message>
        <source>Temperatura non rilevata.</source>
        <translation>Temperatura non rilevata.</translation>
    </message>
    <message>
        <source>Irradiazione non rilevata.</source>
        <translation>Irradiazione non rilevata.</translation>
    </message>
    <message>
        <source>Misure Ambiente</source>
        <translation>Misure Ambiente</translation>
    </message>
    <message>
        <source>Irraggiamento insufficiente (&lt; </source>
        <translation>Irraggiamento insufficiente (&lt; </translation>
    </message>
    <message>
        <source>Generazione Grafico...</source>
        <translation>Generazione Grafico...</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Valori STC non disponibili.
Ripetere.</source>
        <translation>Valori STC non disponibili.
Ripetere.</translation>
    </message>
    <message>
        <source>Delta Irraggiamento Elevato</source>
        <translation>Delta Irraggiamento Elevato</translation>
    </message>
    <message>
        <source>Temperatura fuori limite.</source>
        <translation>Temperatura fuori limite.</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Nome della misura già presente.</source>
        <translation>Nome della misura già presente.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Errore nel salvataggio.</translation>
    </message>
    <message>
        <source>Misura Salvata.</source>
        <translation>Misura Salvata.</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>Stringa</translation>
    </message>
    <message>
        <source>Archivio
Moduli</source>
        <translation>Archivio
Moduli</translation>
    </message>
    <message>
        <source>Archivio
Misure</source>
        <translation>Archivio
Misure</translation>
    </message>
    <message>
        <source>Archivio
Installazioni</source>
        <translation>Archivio
Installazioni</translation>
    </message>
    <message>
        <source>Archivio
Aziende</source>
        <translation>Archivio
Aziende</translation>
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
        <translation>Tensione Eccessiva.</translation>
    </message>
    <message>
        <source>Corrente Eccessiva.</source>
        <translation>Corrente Eccessiva.</translation>
    </message>
    <message>
        <source>Potenza Eccessiva.</source>
        <translation>Potenza Eccessiva.</translation>
    </message>
    <message>
        <source>Energia Eccessiva.</source>
        <translation>Energia Eccessiva.</translation>
    </message>
    <message>
        <source>Polarità Inversa.</source>
        <translation>Polarità Inversa.</translation>
    </message>
    <message>
        <source>Negativo Flottante.</source>
        <translation>Negativo Flottante.</translation>
    </message>
    <message>
        <source>Tensione troppo bassa.</source>
        <translation>Tensione troppo bassa.</translation>
    </message>
    <message>
        <source>Corrente troppo bassa.</source>
        <translation>Corrente troppo bassa.</translation>
    </message>
    <message>
        <source>Attendere raffreddamento...
Strumento surriscaldato.
Attendere prima di riprendere i test.</source>
        <translation>Attendere raffreddamento...
Strumento surriscaldato.
Attendere prima di riprendere i test.</translation>
    </message>
    <message>
        <source>Eseguito ripristino modulo potenza.</source>
        <translation>Eseguito ripristino modulo potenza.</translation>
    </message>
    <message>
        <source>Problema di connessione al Power Device.</source>
        <translation>Problema di connessione al Power Device.</translation>
    </message>
    <message>
        <source>Panel IV</source>
        <translation>Panel IV</translation>
    </message>
    <message>
        <source>Rs</source>
        <translation>Rs</translation>
    </message>
    <message>
        <source>Calcolo</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Misurato</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Misura Modulo...</translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>Misure</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>STC</source>
        <translation>STC</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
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
        <translation>Modulo di Riferimento</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Caratteristiche</source>
        <translation>Caratteristiche</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Nuovo Modello</source>
        <translation>Nuovo Modello</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Vuoto</translation>
    </message>
</context>
<context>
    <name>ScreenDialog</name>
    <message>
        <source>Conferma?</source>
        <translation>Conferma?</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Troppo lungo.</translation>
    </message>
    <message>
        <source>Testo inserito</source>
        <translation>Testo inserito</translation>
    </message>
    <message>
        <source>Numero non valido : </source>
        <translation>Numero non valido : </translation>
    </message>
</context>
<context>
    <name>StringIV</name>
    <message>
        <source>String IV</source>
        <translation>String IV</translation>
    </message>
    <message>
        <source>Misura Stringa...</source>
        <translation>Misura Stringa...</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>Stringa</translation>
    </message>
</context>
</TS>
