<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>DialogAmbiente</name>
    <message>
        <source>Misure Ambiente</source>
        <translation>Environment Measures</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Attivazione Collegamento.</source>
        <translation>Activating Link.</translation>
    </message>
    <message>
        <source>Temp. Auto</source>
        <translation>Auto Temp.</translation>
    </message>
    <message>
        <source>Temp. Manuale</source>
        <translation>Manual Temp.</translation>
    </message>
    <message>
        <source>Temp. Mod.</source>
        <translation>Module Temp.</translation>
    </message>
    <message>
        <source>Temp. Amb.</source>
        <translation>Ambient Temp.</translation>
    </message>
    <message>
        <source>Attivazione Collegamento..</source>
        <translation>Activating Link..</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Remote Link...</translation>
    </message>
    <message>
        <source>Collegamento Remoto.</source>
        <translation>Remote Link.</translation>
    </message>
    <message>
        <source>Collegamento Remoto..</source>
        <translation>Remote Link..</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Not connected or absent.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Remote Unit</translation>
    </message>
</context>
<context>
    <name>DialogBrightness</name>
    <message>
        <source>Luminosità</source>
        <translation>Brightness</translation>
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
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>DialogDatiElettrici</name>
    <message>
        <source>Dati Elettrici Misurati</source>
        <translation>Measured Electrical Data</translation>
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
        <translation>Module Ageing</translation>
    </message>
    <message>
        <source>Degrado Stringa</source>
        <translation>String Ageing</translation>
    </message>
    <message>
        <source>Anni : </source>
        <translation>Years : </translation>
    </message>
    <message>
        <source>Degrado : </source>
        <translation>Ageing : </translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Non Applicare</source>
        <translation>Do Not Apply</translation>
    </message>
    <message>
        <source>Degrado Modulo : Anni</source>
        <translation>Module Ageing : Years</translation>
    </message>
    <message>
        <source>Degrado Modulo : Degrado %</source>
        <translation>Module Ageing : Ageing %</translation>
    </message>
    <message>
        <source>Degrado Anni</source>
        <translation>Ageing Years</translation>
    </message>
    <message>
        <source>Degrado Percentuale</source>
        <translation>Ageing Percentage</translation>
    </message>
</context>
<context>
    <name>DialogFreeSpace</name>
    <message>
        <source>Memoria occupata</source>
        <translation>Memory used</translation>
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
        <translation>Save Module Measures</translation>
    </message>
    <message>
        <source>Salvataggio Misure Stringhe</source>
        <translation>Save String Measures</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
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
        <translation>Number of Modules</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Numero di Moduli : </source>
        <translation>Number of Modules : </translation>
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
        <translation>Activating Link..</translation>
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
        <translation>Activating Link...</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Remote Link...</translation>
    </message>
    <message>
        <source>Irradiazione troppo bassa.</source>
        <translation>Irradiance too low.</translation>
    </message>
    <message>
        <source>Irradiazione troppo alta.</source>
        <translation>Irradiance too high.</translation>
    </message>
    <message>
        <source>Irradiazione</source>
        <translation>Irradiance</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Measuring Module...</translation>
    </message>
    <message>
        <source>Misura Fase 1</source>
        <translation>Phase 1 measurement</translation>
    </message>
    <message>
        <source>Misura Fase 2</source>
        <translation>Phase 2 measurement</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Not connected or absent.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Remote Unit</translation>
    </message>
</context>
<context>
    <name>DialogShutDown</name>
    <message>
        <source>Batteria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Batteria Insufficiente.</source>
        <translation>Battery low.</translation>
    </message>
    <message>
        <source>Ricaricare la batteria.</source>
        <translation>Recharge the battery.</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Confronto</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Measures</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Potenza OPC</source>
        <translation>Power OPC</translation>
    </message>
    <message>
        <source>Potenza STC</source>
        <translation>Power STC</translation>
    </message>
    <message>
        <source>Connessione Unità Remota</source>
        <translation>Remote Unit Connection</translation>
    </message>
    <message>
        <source>Attivazione Collegamento...</source>
        <translation>Activating Link...</translation>
    </message>
    <message>
        <source>Acquisizione Misure Ambiente</source>
        <translation>Acquiring Environment Measures</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Not connected or absent.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Remote Unit</translation>
    </message>
    <message>
        <source>Temperatura non rilevata.</source>
        <translation>Temperature not detected.</translation>
    </message>
    <message>
        <source>Irradiazione non rilevata.</source>
        <translation>Irradiance not detected.</translation>
    </message>
    <message>
        <source>Misure Ambiente</source>
        <translation>Environment Measures</translation>
    </message>
    <message>
        <source>Irraggiamento insufficiente (&lt; </source>
        <translation>Insufficient irradiance (&lt; </translation>
    </message>
    <message>
        <source>Generazione Grafico...</source>
        <translation>Drawing Graph...</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Valori STC non disponibili.
Ripetere.</source>
        <translation>STC values not available.
Repeat.</translation>
    </message>
    <message>
        <source>Delta Irraggiamento Elevato</source>
        <translation>High Irradiance Delta</translation>
    </message>
    <message>
        <source>Temperatura fuori limite.</source>
        <translation>Temperature out of range.</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Nome della misura già presente.</source>
        <translation>Measurement name already present.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error while saving.</translation>
    </message>
    <message>
        <source>Misura Salvata.</source>
        <translation>Measurement saved.</translation>
    </message>
</context>
<context>
    <name>Orbel</name>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Archivio
Moduli</source>
        <translation>Module
Archive</translation>
    </message>
    <message>
        <source>Archivio
Misure</source>
        <translation>Measure
Archive</translation>
    </message>
    <message>
        <source>Archivio
Installazioni</source>
        <translation>Plant
Archive</translation>
    </message>
    <message>
        <source>Archivio
Aziende</source>
        <translation>Company
Archive</translation>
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
        <translation>Excessive Voltage.</translation>
    </message>
    <message>
        <source>Corrente Eccessiva.</source>
        <translation>Excessive Current.</translation>
    </message>
    <message>
        <source>Potenza Eccessiva.</source>
        <translation>Excessive Power.</translation>
    </message>
    <message>
        <source>Energia Eccessiva.</source>
        <translation>Excessive Energy.</translation>
    </message>
    <message>
        <source>Polarità Inversa.</source>
        <translation>Reverse Polarity.</translation>
    </message>
    <message>
        <source>Negativo Flottante.</source>
        <translation>Floating Negative.</translation>
    </message>
    <message>
        <source>Tensione troppo bassa.</source>
        <translation>Voltage too low.</translation>
    </message>
    <message>
        <source>Corrente troppo bassa.</source>
        <translation>Current too low.</translation>
    </message>
    <message>
        <source>Attendere raffreddamento...
Strumento surriscaldato.
Attendere prima di riprendere i test.</source>
        <translation>Wait for cooling...
Instrument overheated.
Wait before testing again.</translation>
    </message>
    <message>
        <source>Eseguito ripristino modulo potenza.</source>
        <translation>Power module restored.</translation>
    </message>
    <message>
        <source>Problema di connessione al Power Device.</source>
        <translation>Power Device connection problem.</translation>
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
        <translation>Compute</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Measuring Module...</translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>Misure</source>
        <translation>Measures</translation>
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
        <translation>Reference Module</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Caratteristiche</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Nuovo Modello</source>
        <translation>New Model</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Empty</translation>
    </message>
</context>
<context>
    <name>ScreenDialog</name>
    <message>
        <source>Conferma?</source>
        <translation>Confirm?</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Too long.</translation>
    </message>
    <message>
        <source>Testo inserito</source>
        <translation>Entered text</translation>
    </message>
    <message>
        <source>Numero non valido : </source>
        <translation>Invalid number : </translation>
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
        <translation>Measuring string...</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>String</translation>
    </message>
</context>
</TS>
