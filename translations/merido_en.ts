<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>ArchiveCompany</name>
    <message>
        <source>Archivio Aziende</source>
        <translation>Company Archive</translation>
    </message>
</context>
<context>
    <name>ArchiveInstallation</name>
    <message>
        <source>Archivio Installazioni</source>
        <translation>Plant Archive</translation>
    </message>
</context>
<context>
    <name>ArchiveMeasures</name>
    <message>
        <source>Archivio Misure</source>
        <translation>Measure Archive</translation>
    </message>
    <message>
        <source>Moduli</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Stringhe</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>ArchivePanel</name>
    <message>
        <source>Archivio Moduli</source>
        <translation>Module Archive</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>New Module</translation>
    </message>
    <message>
        <source>Modifica Modulo</source>
        <translation>Edit Module</translation>
    </message>
    <message>
        <source>Modifica Marca</source>
        <translation>Edit Brand</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Trova</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>ArchiveRecordMenu</name>
    <message>
        <source>Nuova</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CompanyForm</name>
    <message>
        <source>Modifica Azienda</source>
        <translation>Edit Company</translation>
    </message>
    <message>
        <source>Inserimento Azienda</source>
        <translation>New Company</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Surname / Company name</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Codice Fiscale</source>
        <translation>Tax Code</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Surname
Company name</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Tax Code</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Deve essere di </source>
        <translation>Must be of </translation>
    </message>
    <message>
        <source>caratteri</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>Deve essere di almeno 5 caratteri</source>
        <translation>Must be at least 5 characters</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Too long.</translation>
    </message>
    <message>
        <source>Aggiornamento Azienda</source>
        <translation>Company Update</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Done successfully.</translation>
    </message>
    <message>
        <source>Azienda Salvata.</source>
        <translation>Company saved.</translation>
    </message>
    <message>
        <source>Azienda</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Nome dell&apos;azienda già presente.</source>
        <translation>Company name already present.</translation>
    </message>
    <message>
        <source> è già presente.</source>
        <translation> is already present.</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> already present.</translation>
    </message>
    <message>
        <source>Installazione inserita</source>
        <translation>Installation added</translation>
    </message>
</context>
<context>
    <name>DebugDataView</name>
    <message>
        <source>Misura Salvata.</source>
        <translation>Measurement saved.</translation>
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
        <source>Misura non salvata.</source>
        <translation>Measurement not saved.</translation>
    </message>
    <message>
        <source>Cartella dei dati di debug non accessibile.</source>
        <translation>Debug data folder not accessible.</translation>
    </message>
</context>
<context>
    <name>DeletePanel</name>
    <message>
        <source>Cancella Modulo / Modello</source>
        <translation>Delete Module / Model</translation>
    </message>
    <message>
        <source>Cancella Modello</source>
        <translation>Delete Model</translation>
    </message>
    <message>
        <source>Cancella Marca</source>
        <translation>Delete Brand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <source>Numero di Modelli : </source>
        <translation>Number of Models : </translation>
    </message>
    <message>
        <source>Cancella Modulo...</source>
        <translation>Deleting Module...</translation>
    </message>
    <message>
        <source>Impossibile cancellare la marca.</source>
        <translation>The brand could not be deleted.</translation>
    </message>
</context>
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
    <name>DialogCopy</name>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Cancel...</translation>
    </message>
    <message>
        <source>Copia DataBase</source>
        <translation>Database copy</translation>
    </message>
    <message>
        <source>Terminato</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Disconnettere la chiavetta USB prima di scollegarla.</source>
        <translation>Disconnect the USB stick before unplugging it.</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Copy From...</translation>
    </message>
    <message>
        <source>Selezionare la sorgente</source>
        <translation>Select the source</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Copy To...</translation>
    </message>
    <message>
        <source>Selezionare la destinazione</source>
        <translation>Select the destination</translation>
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
    <name>DialogFileUpg</name>
    <message>
        <source>Elenco file UPG</source>
        <translation>UPG file list</translation>
    </message>
    <message>
        <source>Selezionare il file</source>
        <translation>Select the file</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
    <name>DialogGateTest</name>
    <message>
        <source>Tensione di Gate da Impostare</source>
        <translation>Gate voltage to set</translation>
    </message>
    <message>
        <source>Tensione di Gate inserita.</source>
        <translation>Gate voltage entered.</translation>
    </message>
    <message>
        <source>Esecuzione comando...</source>
        <translation>Running command...</translation>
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
    <name>DialogInfoSave</name>
    <message>
        <source>Salvataggio</source>
        <translation>Save</translation>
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
    <name>DialogSweepRun</name>
    <message>
        <source>Esecuzione comando User...</source>
        <translation>Running User command...</translation>
    </message>
    <message>
        <source>Esecuzione comando Debug...</source>
        <translation>Running Debug command...</translation>
    </message>
</context>
<context>
    <name>DialogSystem</name>
    <message>
        <source>Impostazione MERIDO</source>
        <translation>MERIDO Settings</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Conferma data e ora</source>
        <translation>Confirm date and time</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Data/Ora</source>
        <translation>Date/Time</translation>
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
        <source>Ambiente</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Module</translation>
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
        <translation>RS-232 Serial Adapter</translation>
    </message>
    <message>
        <source>Bluetooth Adapter</source>
        <translation>Bluetooth Adapter</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Numero Seriale</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Versione SW</source>
        <translation>SW Version</translation>
    </message>
    <message>
        <source>Versione Power</source>
        <translation>Power Version</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Imposta data e ora</source>
        <translation>Set date and time</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Sens. Pyra</source>
        <translation>Pyra Sens.</translation>
    </message>
    <message>
        <source>Irraggiamento Minimo</source>
        <translation>Minimum Irradiance</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Remote Unit</translation>
    </message>
    <message>
        <source>Bluetooth Address (MAC)</source>
        <translation>Bluetooth Address (MAC)</translation>
    </message>
    <message>
        <source>Nome Dispositivo</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Memoria occupata</source>
        <translation>Memory used</translation>
    </message>
    <message>
        <source>Sens. Piranometro mV/(kW/m²)</source>
        <translation>Pyranometer Sens. mV/(kW/m²)</translation>
    </message>
    <message>
        <source>Sens. Piranometro</source>
        <translation>Pyranometer Sens.</translation>
    </message>
    <message>
        <source>Bluetooh MAC (formato AA:BB:CC:DD:EE:FF)</source>
        <translation>Bluetooth MAC (format AA:BB:CC:DD:EE:FF)</translation>
    </message>
    <message>
        <source>MAC deve essere formato da 48 bit.</source>
        <translation>The MAC must be made of 48 bits.</translation>
    </message>
    <message>
        <source>Bluetooth MAC</source>
        <translation>Bluetooth MAC</translation>
    </message>
    <message>
        <source>Nome Dispositivo Remoto</source>
        <translation>Remote Device Name</translation>
    </message>
    <message>
        <source>Il nome non può essere nullo.</source>
        <translation>The name cannot be empty.</translation>
    </message>
    <message>
        <source>Nome troppo lungo.</source>
        <translation>Name too long.</translation>
    </message>
    <message>
        <source>Carattere non ammesso nel nome.</source>
        <translation>Character not allowed in the name.</translation>
    </message>
    <message>
        <source>Bluetooth Nome Dispositivo Remoto</source>
        <translation>Bluetooth Remote Device Name</translation>
    </message>
    <message>
        <source>Temperatura Manuale (°C)</source>
        <translation>Manual Temperature (°C)</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Invalid number.</translation>
    </message>
    <message>
        <source>Temperatura manuale</source>
        <translation>Manual temperature</translation>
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
        <translation>Edit Brand</translation>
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
        <source>&lt;Nuova Marca&gt;</source>
        <translation>&lt;New Brand&gt;</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Invalid text entered.</translation>
    </message>
    <message>
        <source>Marca Modulo</source>
        <translation>Module Brand</translation>
    </message>
    <message>
        <source>Inserita nuova marca</source>
        <translation>New brand added</translation>
    </message>
    <message>
        <source>Aggiornamento eseguito.</source>
        <translation>Update done.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error while saving.</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Edit Module</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Done successfully.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error while saving.</translation>
    </message>
</context>
<context>
    <name>EditSelectedPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Edit Module</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Done successfully.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error while saving.</translation>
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
        <translation>Pmax cannot be negative : </translation>
    </message>
    <message>
        <source>Pmax Minima</source>
        <translation>Minimum Pmax</translation>
    </message>
    <message>
        <source>Pmax Minima non può essere negativa : </source>
        <translation>Minimum Pmax cannot be negative : </translation>
    </message>
    <message>
        <source>Pmax minima è maggiore di Pmax massima</source>
        <translation>Minimum Pmax is greater than maximum Pmax</translation>
    </message>
    <message>
        <source>Pmax Massima</source>
        <translation>Maximum Pmax</translation>
    </message>
    <message>
        <source>Pmax Massima non può essere negativa : </source>
        <translation>Maximum Pmax cannot be negative : </translation>
    </message>
    <message>
        <source>Pmax Massima è minore di Pmax Minima.</source>
        <translation>Maximum Pmax is less than minimum Pmax.</translation>
    </message>
    <message>
        <source>Vmpp : </source>
        <translation>Vmpp : </translation>
    </message>
    <message>
        <source>Vmpp non può essere negativa : </source>
        <translation>Vmpp cannot be negative : </translation>
    </message>
    <message>
        <source>Vmpp Minima</source>
        <translation>Minimum Vmpp</translation>
    </message>
    <message>
        <source>Vmpp Minima non può essere negativa : </source>
        <translation>Minimum Vmpp cannot be negative : </translation>
    </message>
    <message>
        <source>Vmpp Minima è maggiore di Vmpp Massima</source>
        <translation>Minimum Vmpp is greater than maximum Vmpp</translation>
    </message>
    <message>
        <source>Vmpp Massima</source>
        <translation>Maximum Vmpp</translation>
    </message>
    <message>
        <source>Vmpp Massima non può essere negativa : </source>
        <translation>Maximum Vmpp cannot be negative : </translation>
    </message>
    <message>
        <source>Vmpp Massima è minore di Vmpp Minima.</source>
        <translation>Maximum Vmpp is less than minimum Vmpp.</translation>
    </message>
    <message>
        <source>Impp : </source>
        <translation>Impp : </translation>
    </message>
    <message>
        <source>Impp non può essere negativa : </source>
        <translation>Impp cannot be negative : </translation>
    </message>
    <message>
        <source>Impp Minima</source>
        <translation>Minimum Impp</translation>
    </message>
    <message>
        <source>Minimum Impp</source>
        <translation>Minimum Impp</translation>
    </message>
    <message>
        <source>Impp Minima non può essere negativa : </source>
        <translation>Minimum Impp cannot be negative : </translation>
    </message>
    <message>
        <source>Impp Minima è maggiore di Impp Massima.</source>
        <translation>Minimum Impp is greater than maximum Impp.</translation>
    </message>
    <message>
        <source>Impp Massima</source>
        <translation>Maximum Impp</translation>
    </message>
    <message>
        <source>Impp Massima non può essere negativa : </source>
        <translation>Maximum Impp cannot be negative : </translation>
    </message>
    <message>
        <source>Impp Massima è minore di Impp Minima.</source>
        <translation>Maximum Impp is less than minimum Impp.</translation>
    </message>
    <message>
        <source>Ricerca Modulo</source>
        <translation>Module Search</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Modello trovato : </source>
        <translation>Models found : </translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Invalid text entered.</translation>
    </message>
    <message>
        <source>Ricerca Modulo...</source>
        <translation>Searching Module...</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Cancel...</translation>
    </message>
    <message>
        <source>Nessun risultato trovato.</source>
        <translation>No result found.</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>InstallationForm</name>
    <message>
        <source>Modifica Installazione</source>
        <translation>Edit Installation</translation>
    </message>
    <message>
        <source>Inserimento Installazione</source>
        <translation>New Installation</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Installation Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Numero delle stringhe</source>
        <translation>Number of strings</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Nominal Power</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>No. of strings</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Nom. Power</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Module Meas.</translation>
    </message>
    <message>
        <source>Misure Moduli</source>
        <translation>Module Meas.</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>String Meas.</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Invalid number.</translation>
    </message>
    <message>
        <source>Non ammesso</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>Aggiornameno Installazione</source>
        <translation>Installation Update</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Done successfully.</translation>
    </message>
    <message>
        <source>Installazione Salvata.</source>
        <translation>Installation saved.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Nome dell&apos;installazione già presente.</source>
        <translation>Installation name already present.</translation>
    </message>
    <message>
        <source>Misure inserita</source>
        <translation>Measurement added</translation>
    </message>
    <message>
        <source>Misura inserita</source>
        <translation>Measurement added</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> already present.</translation>
    </message>
    <message>
        <source>Già presente.</source>
        <translation>Already present.</translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation>Deleted</translation>
    </message>
</context>
<context>
    <name>ListCompany</name>
    <message>
        <source>Lista Aziende</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Cogn./Denom.</source>
        <translation>Surn./Name</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>ListInstallation</name>
    <message>
        <source>Lista Installazioni</source>
        <translation>Installations</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>City</translation>
    </message>
</context>
<context>
    <name>ListMeasures</name>
    <message>
        <source>Lista Misure Stringhe</source>
        <translation>String Measurements</translation>
    </message>
    <message>
        <source>Lista Misure Moduli</source>
        <translation>Module Measurements</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <source>Cancella Misure Stringhe</source>
        <translation>Delete String Measurement</translation>
    </message>
    <message>
        <source>Cancella Misure Modulo</source>
        <translation>Delete Module Measurement</translation>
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
        <translation>Module List</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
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
    <name>ModelForm</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Edit Module</translation>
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
        <translation>Nominal Operating Cell Temperature - NOCT [°C]</translation>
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
        <translation>Temperature Coefficient of Isc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Isc [%/°C]</source>
        <translation>Isc Temperature Coefficient [%/°C]</translation>
    </message>
    <message>
        <source>Alpha : </source>
        <translation>Alpha : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Voc [%/°C]</source>
        <translation>Temperature Coefficient of Voc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Voc [%/°C]</source>
        <translation>Voc Temperature Coefficient [%/°C]</translation>
    </message>
    <message>
        <source>Beta : </source>
        <translation>Beta : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Pmax [%/°C]</source>
        <translation>Temperature Coefficient of Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Pmax [%/°C]</source>
        <translation>Pmax Temperature Coefficient [%/°C]</translation>
    </message>
    <message>
        <source>Gamma : </source>
        <translation>Gamma : </translation>
    </message>
    <message>
        <source>Tolleranza Minima [%]</source>
        <translation>Minimum Tolerance [%]</translation>
    </message>
    <message>
        <source>Toll- : </source>
        <translation>Tol- : </translation>
    </message>
    <message>
        <source>Tolleranza Massima [%]</source>
        <translation>Maximum Tolerance [%]</translation>
    </message>
    <message>
        <source>Toll+ : </source>
        <translation>Tol+ : </translation>
    </message>
    <message>
        <source>Sconosciuto</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Monocristallino</source>
        <translation>Monocrystalline</translation>
    </message>
    <message>
        <source>Policristallino</source>
        <translation>Polycrystalline</translation>
    </message>
    <message>
        <source>Film Sottile</source>
        <translation>Thin Film</translation>
    </message>
    <message>
        <source>Amorfo</source>
        <translation>Amorphous</translation>
    </message>
    <message>
        <source>MicroMorfo</source>
        <translation>Micromorph</translation>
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
        <source>Tipo</source>
        <translation>Type</translation>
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
    <message>
        <source>Modifica Modello Modulo</source>
        <translation>Edit Module Model</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Invalid text entered.</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Too long.</translation>
    </message>
    <message>
        <source>Modello vuoto.</source>
        <translation>Empty model.</translation>
    </message>
    <message>
        <source>Modello Modulo</source>
        <translation>Module Model</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>New Module</translation>
    </message>
</context>
<context>
    <name>NewPanel</name>
    <message>
        <source>Nuovo Modulo</source>
        <translation>New Module</translation>
    </message>
    <message>
        <source>Aggiornamento Modulo</source>
        <translation>Module Update</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Done successfully.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error while saving.</translation>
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
    <name>RecordChooser</name>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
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
    <message>
        <source>Troppo lungo.</source>
        <translation>Too long.</translation>
    </message>
    <message>
        <source>Testo inserito</source>
        <translation>Entered text</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Error while saving.</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
    <name>SelectCompany</name>
    <message>
        <source>Cancella Azienda</source>
        <translation>Delete Company</translation>
    </message>
    <message>
        <source>Aggiungere Installazioni ad Azienda</source>
        <translation>Add Installations to Company</translation>
    </message>
    <message>
        <source>Selezione Azienda</source>
        <translation>Select Company</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Agg. Installazione</source>
        <translation>Add Installation</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Surname
Company name</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Surname / Company name</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cod. Fis.</source>
        <translation>Tax Code</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Street</translation>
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
        <translation>Delete Installation</translation>
    </message>
    <message>
        <source>Aggiungere Installazione</source>
        <translation>Add Installation</translation>
    </message>
    <message>
        <source>Selezione Installazione</source>
        <translation>Select Installation</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Agg.</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>No. of strings</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Nominal Power</translation>
    </message>
</context>
<context>
    <name>ServiceTool</name>
    <message>
        <source>Excessive Voltage.</source>
        <translation>Excessive Voltage.</translation>
    </message>
    <message>
        <source>Eccessive Current.</source>
        <translation>Excessive Current.</translation>
    </message>
    <message>
        <source>Eccessive Power.</source>
        <translation>Excessive Power.</translation>
    </message>
    <message>
        <source>Eccessive Energy.</source>
        <translation>Excessive Energy.</translation>
    </message>
    <message>
        <source>Reverse Polarity.</source>
        <translation>Reverse Polarity.</translation>
    </message>
    <message>
        <source>Negative is Floating.</source>
        <translation>Negative is Floating.</translation>
    </message>
    <message>
        <source>Tensione Bassa.</source>
        <translation>Low Voltage.</translation>
    </message>
    <message>
        <source>Corrente Bassa.</source>
        <translation>Low Current.</translation>
    </message>
    <message>
        <source>Problem on access Serial Port.</source>
        <translation>Problem accessing the serial port.</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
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
<context>
    <name>UsbDialog</name>
    <message>
        <source>Connetti</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnetti</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Copy To...</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Copy From...</translation>
    </message>
    <message>
        <source>Aggiornamento</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>E&apos; connesso</source>
        <translation>It is connected</translation>
    </message>
    <message>
        <source>E&apos; disconnesso</source>
        <translation>It is disconnected</translation>
    </message>
    <message>
        <source>Usb Device</source>
        <translation>USB Device</translation>
    </message>
    <message>
        <source>Inserisci Usb Device.</source>
        <translation>Insert the USB device.</translation>
    </message>
    <message>
        <source>Connessione...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Disconnessione...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message>
        <source>Aggiornamento MERIDO...</source>
        <translation>Upgrading MERIDO...</translation>
    </message>
    <message>
        <source>MERIDO Aggiornamento</source>
        <translation>MERIDO Upgrade</translation>
    </message>
    <message>
        <source>Riavviare MERIDO</source>
        <translation>Restart MERIDO</translation>
    </message>
    <message>
        <source>Firmware della scheda di potenza non aggiornato.</source>
        <translation>The power board firmware was not updated.</translation>
    </message>
</context>
<context>
    <name>ViewCompany</name>
    <message>
        <source>Visualizza Azienda</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Cognome \ Denominazione</source>
        <translation>Surname \ Company name</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Tax Code</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>ZIP</translation>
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
        <translation>Installation</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <translation>Installation</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Installation Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>No. of strings</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Nom. Power</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Module Meas.</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>String Meas.</translation>
    </message>
    <message>
        <source>Visualizza Grafico</source>
        <translation>Show Graph</translation>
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
    <name>ViewMeasures</name>
    <message>
        <source>Misure</source>
        <translation>Measurements</translation>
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
        <source>Rs</source>
        <translation>Rs</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Environment</translation>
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
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Misura non leggibile.</source>
        <translation>Measurement not readable.</translation>
    </message>
</context>
</TS>
