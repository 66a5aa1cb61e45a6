<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>ArchiveCompany</name>
    <message>
        <source>Archivio Aziende</source>
        <translation>Archivio Aziende</translation>
    </message>
</context>
<context>
    <name>ArchiveInstallation</name>
    <message>
        <source>Archivio Installazioni</source>
        <translation>Archivio Installazioni</translation>
    </message>
</context>
<context>
    <name>ArchiveMeasures</name>
    <message>
        <source>Archivio Misure</source>
        <translation>Archivio Misure</translation>
    </message>
    <message>
        <source>Moduli</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Stringhe</source>
        <translation>Stringhe</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Cancella</translation>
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
        <translation>Archivio Moduli</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nuovo Modulo</translation>
    </message>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modifica Modulo</translation>
    </message>
    <message>
        <source>Modifica Marca</source>
        <translation>Modifica Marca</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Trova</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Elenco</translation>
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
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Cancella</translation>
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
        <translation>Modifica Azienda</translation>
    </message>
    <message>
        <source>Inserimento Azienda</source>
        <translation>Inserimento Azienda</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Cognome / Denominazione</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Codice Fiscale</source>
        <translation>Codice Fiscale</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Cognome
Denominazione</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Cod. Fisc.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cod.</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Deve essere di </source>
        <translation>Deve essere di </translation>
    </message>
    <message>
        <source>caratteri</source>
        <translation>caratteri</translation>
    </message>
    <message>
        <source>Deve essere di almeno 5 caratteri</source>
        <translation>Deve essere di almeno 5 caratteri</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Troppo lungo.</translation>
    </message>
    <message>
        <source>Aggiornamento Azienda</source>
        <translation>Aggiornamento Azienda</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Eseguito con successo.</translation>
    </message>
    <message>
        <source>Azienda Salvata.</source>
        <translation>Azienda Salvata.</translation>
    </message>
    <message>
        <source>Azienda</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Nome dell&apos;azienda già presente.</source>
        <translation>Nome dell&apos;azienda già presente.</translation>
    </message>
    <message>
        <source> è già presente.</source>
        <translation> è già presente.</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> già presente.</translation>
    </message>
    <message>
        <source>Installazione inserita</source>
        <translation>Installazione inserita</translation>
    </message>
</context>
<context>
    <name>DebugDataView</name>
    <message>
        <source>Misura Salvata.</source>
        <translation>Misura Salvata.</translation>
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
        <source>Misura non salvata.</source>
        <translation>Misura non salvata.</translation>
    </message>
    <message>
        <source>Cartella dei dati di debug non accessibile.</source>
        <translation>Cartella dei dati di debug non accessibile.</translation>
    </message>
</context>
<context>
    <name>DeletePanel</name>
    <message>
        <source>Cancella Modulo / Modello</source>
        <translation>Cancella Modulo / Modello</translation>
    </message>
    <message>
        <source>Cancella Modello</source>
        <translation>Cancella Modello</translation>
    </message>
    <message>
        <source>Cancella Marca</source>
        <translation>Cancella Marca</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <source>Numero di Modelli : </source>
        <translation>Numero di Modelli : </translation>
    </message>
    <message>
        <source>Cancella Modulo...</source>
        <translation>Cancella Modulo...</translation>
    </message>
    <message>
        <source>Impossibile cancellare la marca.</source>
        <translation>Impossibile cancellare la marca.</translation>
    </message>
</context>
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
    <name>DialogCopy</name>
    <message>
        <source>Apri</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Cancella...</translation>
    </message>
    <message>
        <source>Copia DataBase</source>
        <translation>Copia DataBase</translation>
    </message>
    <message>
        <source>Terminato</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Disconnettere la chiavetta USB prima di scollegarla.</source>
        <translation>Disconnettere la chiavetta USB prima di scollegarla.</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Copia Da...</translation>
    </message>
    <message>
        <source>Selezionare la sorgente</source>
        <translation>Selezionare la sorgente</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Copia In...</translation>
    </message>
    <message>
        <source>Selezionare la destinazione</source>
        <translation>Selezionare la destinazione</translation>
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
    <name>DialogFileUpg</name>
    <message>
        <source>Elenco file UPG</source>
        <translation>Elenco file UPG</translation>
    </message>
    <message>
        <source>Selezionare il file</source>
        <translation>Selezionare il file</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Conferma</translation>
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
        <translation>Memoria occupata</translation>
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
        <translation>Tensione di Gate da Impostare</translation>
    </message>
    <message>
        <source>Tensione di Gate inserita.</source>
        <translation>Tensione di Gate inserita.</translation>
    </message>
    <message>
        <source>Esecuzione comando...</source>
        <translation>Esecuzione comando...</translation>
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
    <name>DialogInfoSave</name>
    <message>
        <source>Salvataggio</source>
        <translation>Salvataggio</translation>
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
    <name>DialogSweepRun</name>
    <message>
        <source>Esecuzione comando User...</source>
        <translation>Esecuzione comando User...</translation>
    </message>
    <message>
        <source>Esecuzione comando Debug...</source>
        <translation>Esecuzione comando Debug...</translation>
    </message>
</context>
<context>
    <name>DialogSystem</name>
    <message>
        <source>Impostazione MERIDO</source>
        <translation>Impostazione MERIDO</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Conferma data e ora</source>
        <translation>Conferma data e ora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Data/Ora</source>
        <translation>Data/Ora</translation>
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
        <source>Ambiente</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Auto (EN 60904-5)</source>
        <translation>Auto (EN 60904-5)</translation>
    </message>
    <message>
        <source>Manuale</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Rs-232 Serial Adapter</source>
        <translation>Rs-232 Serial Adapter</translation>
    </message>
    <message>
        <source>Bluetooth Adapter</source>
        <translation>Bluetooth Adapter</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Numero Seriale</source>
        <translation>Numero Seriale</translation>
    </message>
    <message>
        <source>Versione SW</source>
        <translation>Versione SW</translation>
    </message>
    <message>
        <source>Versione Power</source>
        <translation>Versione Power</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Imposta data e ora</source>
        <translation>Imposta data e ora</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Sens. Pyra</source>
        <translation>Sens. Pyra</translation>
    </message>
    <message>
        <source>Irraggiamento Minimo</source>
        <translation>Irraggiamento Minimo</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unità Remota</translation>
    </message>
    <message>
        <source>Bluetooth Address (MAC)</source>
        <translation>Bluetooth Address (MAC)</translation>
    </message>
    <message>
        <source>Nome Dispositivo</source>
        <translation>Nome Dispositivo</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Memoria occupata</source>
        <translation>Memoria occupata</translation>
    </message>
    <message>
        <source>Sens. Piranometro mV/(kW/m²)</source>
        <translation>Sens. Piranometro mV/(kW/m²)</translation>
    </message>
    <message>
        <source>Sens. Piranometro</source>
        <translation>Sens. Piranometro</translation>
    </message>
    <message>
        <source>Bluetooh MAC (formato AA:BB:CC:DD:EE:FF)</source>
        <translation>Bluetooh MAC (formato AA:BB:CC:DD:EE:FF)</translation>
    </message>
    <message>
        <source>MAC deve essere formato da 48 bit.</source>
        <translation>MAC deve essere formato da 48 bit.</translation>
    </message>
    <message>
        <source>Bluetooth MAC</source>
        <translation>Bluetooth MAC</translation>
    </message>
    <message>
        <source>Nome Dispositivo Remoto</source>
        <translation>Nome Dispositivo Remoto</translation>
    </message>
    <message>
        <source>Il nome non può essere nullo.</source>
        <translation>Il nome non può essere nullo.</translation>
    </message>
    <message>
        <source>Nome troppo lungo.</source>
        <translation>Nome troppo lungo.</translation>
    </message>
    <message>
        <source>Carattere non ammesso nel nome.</source>
        <translation>Carattere non ammesso nel nome.</translation>
    </message>
    <message>
        <source>Bluetooth Nome Dispositivo Remoto</source>
        <translation>Bluetooth Nome Dispositivo Remoto</translation>
    </message>
    <message>
        <source>Temperatura Manuale (°C)</source>
        <translation>Temperatura Manuale (°C)</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Numero non valido.</translation>
    </message>
    <message>
        <source>Temperatura manuale</source>
        <translation>Temperatura manuale</translation>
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
        <translation>Modifica Marca</translation>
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
        <source>&lt;Nuova Marca&gt;</source>
        <translation>&lt;Nuova Marca&gt;</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Testo inserito non valido.</translation>
    </message>
    <message>
        <source>Marca Modulo</source>
        <translation>Marca Modulo</translation>
    </message>
    <message>
        <source>Inserita nuova marca</source>
        <translation>Inserita nuova marca</translation>
    </message>
    <message>
        <source>Aggiornamento eseguito.</source>
        <translation>Aggiornamento eseguito.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Errore nel salvataggio.</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modifica Modulo</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Eseguito con successo.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Errore nel salvataggio.</translation>
    </message>
</context>
<context>
    <name>EditSelectedPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modifica Modulo</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Eseguito con successo.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Errore nel salvataggio.</translation>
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
        <translation>Pmax non può essere negativa : </translation>
    </message>
    <message>
        <source>Pmax Minima</source>
        <translation>Pmax Minima</translation>
    </message>
    <message>
        <source>Pmax Minima non può essere negativa : </source>
        <translation>Pmax Minima non può essere negativa : </translation>
    </message>
    <message>
        <source>Pmax minima è maggiore di Pmax massima</source>
        <translation>Pmax minima è maggiore di Pmax massima</translation>
    </message>
    <message>
        <source>Pmax Massima</source>
        <translation>Pmax Massima</translation>
    </message>
    <message>
        <source>Pmax Massima non può essere negativa : </source>
        <translation>Pmax Massima non può essere negativa : </translation>
    </message>
    <message>
        <source>Pmax Massima è minore di Pmax Minima.</source>
        <translation>Pmax Massima è minore di Pmax Minima.</translation>
    </message>
    <message>
        <source>Vmpp : </source>
        <translation>Vmpp : </translation>
    </message>
    <message>
        <source>Vmpp non può essere negativa : </source>
        <translation>Vmpp non può essere negativa : </translation>
    </message>
    <message>
        <source>Vmpp Minima</source>
        <translation>Vmpp Minima</translation>
    </message>
    <message>
        <source>Vmpp Minima non può essere negativa : </source>
        <translation>Vmpp Minima non può essere negativa : </translation>
    </message>
    <message>
        <source>Vmpp Minima è maggiore di Vmpp Massima</source>
        <translation>Vmpp Minima è maggiore di Vmpp Massima</translation>
    </message>
    <message>
        <source>Vmpp Massima</source>
        <translation>Vmpp Massima</translation>
    </message>
    <message>
        <source>Vmpp Massima non può essere negativa : </source>
        <translation>Vmpp Massima non può essere negativa : </translation>
    </message>
    <message>
        <source>Vmpp Massima è minore di Vmpp Minima.</source>
        <translation>Vmpp Massima è minore di Vmpp Minima.</translation>
    </message>
    <message>
        <source>Impp : </source>
        <translation>Impp : </translation>
    </message>
    <message>
        <source>Impp non può essere negativa : </source>
        <translation>Impp non può essere negativa : </translation>
    </message>
    <message>
        <source>Impp Minima</source>
        <translation>Impp Minima</translation>
    </message>
    <message>
        <source>Minimum Impp</source>
        <translation>Minimum Impp</translation>
    </message>
    <message>
        <source>Impp Minima non può essere negativa : </source>
        <translation>Impp Minima non può essere negativa : </translation>
    </message>
    <message>
        <source>Impp Minima è maggiore di Impp Massima.</source>
        <translation>Impp Minima è maggiore di Impp Massima.</translation>
    </message>
    <message>
        <source>Impp Massima</source>
        <translation>Impp Massima</translation>
    </message>
    <message>
        <source>Impp Massima non può essere negativa : </source>
        <translation>Impp Massima non può essere negativa : </translation>
    </message>
    <message>
        <source>Impp Massima è minore di Impp Minima.</source>
        <translation>Impp Massima è minore di Impp Minima.</translation>
    </message>
    <message>
        <source>Ricerca Modulo</source>
        <translation>Ricerca Modulo</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Cerca</translation>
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
        <translation>Modello trovato : </translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Testo inserito non valido.</translation>
    </message>
    <message>
        <source>Ricerca Modulo...</source>
        <translation>Ricerca Modulo...</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Cancella...</translation>
    </message>
    <message>
        <source>Nessun risultato trovato.</source>
        <translation>Nessun risultato trovato.</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modello</translation>
    </message>
</context>
<context>
    <name>InstallationForm</name>
    <message>
        <source>Modifica Installazione</source>
        <translation>Modifica Installazione</translation>
    </message>
    <message>
        <source>Inserimento Installazione</source>
        <translation>Inserimento Installazione</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Installazione Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Numero delle stringhe</source>
        <translation>Numero delle stringhe</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Potenza Nominale</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Num. di stringhe</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Potenza Nom.</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Misure Modulo</translation>
    </message>
    <message>
        <source>Misure Moduli</source>
        <translation>Misure Moduli</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>Misure Stringhe</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Numero non valido.</translation>
    </message>
    <message>
        <source>Non ammesso</source>
        <translation>Non ammesso</translation>
    </message>
    <message>
        <source>Aggiornameno Installazione</source>
        <translation>Aggiornameno Installazione</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Eseguito con successo.</translation>
    </message>
    <message>
        <source>Installazione Salvata.</source>
        <translation>Installazione Salvata.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Nome dell&apos;installazione già presente.</source>
        <translation>Nome dell&apos;installazione già presente.</translation>
    </message>
    <message>
        <source>Misure inserita</source>
        <translation>Misure inserita</translation>
    </message>
    <message>
        <source>Misura inserita</source>
        <translation>Misura inserita</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> già presente.</translation>
    </message>
    <message>
        <source>Già presente.</source>
        <translation>Già presente.</translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation>Cancellato</translation>
    </message>
</context>
<context>
    <name>ListCompany</name>
    <message>
        <source>Lista Aziende</source>
        <translation>Lista Aziende</translation>
    </message>
    <message>
        <source>Cogn./Denom.</source>
        <translation>Cogn./Denom.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cod.</translation>
    </message>
</context>
<context>
    <name>ListInstallation</name>
    <message>
        <source>Lista Installazioni</source>
        <translation>Lista Installazioni</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Città</translation>
    </message>
</context>
<context>
    <name>ListMeasures</name>
    <message>
        <source>Lista Misure Stringhe</source>
        <translation>Lista Misure Stringhe</translation>
    </message>
    <message>
        <source>Lista Misure Moduli</source>
        <translation>Lista Misure Moduli</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <source>Cancella Misure Stringhe</source>
        <translation>Cancella Misure Stringhe</translation>
    </message>
    <message>
        <source>Cancella Misure Modulo</source>
        <translation>Cancella Misure Modulo</translation>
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
        <translation>Lista Moduli</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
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
    <name>ModelForm</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modifica Modulo</translation>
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
        <translation>Temperatura Nominale della Cella - NOCT [°C]</translation>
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
        <translation>Coefficiente di Temperatura di Isc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Isc [%/°C]</source>
        <translation>Coefficiente di Temperatura Isc [%/°C]</translation>
    </message>
    <message>
        <source>Alpha : </source>
        <translation>Alpha : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Voc [%/°C]</source>
        <translation>Coefficiente di Temperatura di Voc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Voc [%/°C]</source>
        <translation>Coefficiente di Temperatura Voc [%/°C]</translation>
    </message>
    <message>
        <source>Beta : </source>
        <translation>Beta : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Pmax [%/°C]</source>
        <translation>Coefficiente di Temperatura di Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Pmax [%/°C]</source>
        <translation>Coefficiente di Temperatura Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Gamma : </source>
        <translation>Gamma : </translation>
    </message>
    <message>
        <source>Tolleranza Minima [%]</source>
        <translation>Tolleranza Minima [%]</translation>
    </message>
    <message>
        <source>Toll- : </source>
        <translation>Toll- : </translation>
    </message>
    <message>
        <source>Tolleranza Massima [%]</source>
        <translation>Tolleranza Massima [%]</translation>
    </message>
    <message>
        <source>Toll+ : </source>
        <translation>Toll+ : </translation>
    </message>
    <message>
        <source>Sconosciuto</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Monocristallino</source>
        <translation>Monocristallino</translation>
    </message>
    <message>
        <source>Policristallino</source>
        <translation>Policristallino</translation>
    </message>
    <message>
        <source>Film Sottile</source>
        <translation>Film Sottile</translation>
    </message>
    <message>
        <source>Amorfo</source>
        <translation>Amorfo</translation>
    </message>
    <message>
        <source>MicroMorfo</source>
        <translation>MicroMorfo</translation>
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
        <source>Tipo</source>
        <translation>Tipo</translation>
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
    <message>
        <source>Modifica Modello Modulo</source>
        <translation>Modifica Modello Modulo</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Testo inserito non valido.</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Troppo lungo.</translation>
    </message>
    <message>
        <source>Modello vuoto.</source>
        <translation>Modello vuoto.</translation>
    </message>
    <message>
        <source>Modello Modulo</source>
        <translation>Modello Modulo</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nuovo Modulo</translation>
    </message>
</context>
<context>
    <name>NewPanel</name>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nuovo Modulo</translation>
    </message>
    <message>
        <source>Aggiornamento Modulo</source>
        <translation>Aggiornamento Modulo</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Eseguito con successo.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Errore nel salvataggio.</translation>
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
    <message>
        <source>Troppo lungo.</source>
        <translation>Troppo lungo.</translation>
    </message>
    <message>
        <source>Testo inserito</source>
        <translation>Testo inserito</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Errore nel salvataggio.</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Apri</source>
        <translation>Apri</translation>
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
    <name>SelectCompany</name>
    <message>
        <source>Cancella Azienda</source>
        <translation>Cancella Azienda</translation>
    </message>
    <message>
        <source>Aggiungere Installazioni ad Azienda</source>
        <translation>Aggiungere Installazioni ad Azienda</translation>
    </message>
    <message>
        <source>Selezione Azienda</source>
        <translation>Selezione Azienda</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Agg. Installazione</source>
        <translation>Agg. Installazione</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Cognome
Denominazione</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Cognome / Denominazione</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cod. Fis.</source>
        <translation>Cod. Fis.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cod.</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Via</translation>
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
        <translation>Cancella Installazione</translation>
    </message>
    <message>
        <source>Aggiungere Installazione</source>
        <translation>Aggiungere Installazione</translation>
    </message>
    <message>
        <source>Selezione Installazione</source>
        <translation>Selezione Installazione</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Agg.</source>
        <translation>Agg.</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Num. di stringhe</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Potenza Nominale</translation>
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
        <translation>Eccessive Current.</translation>
    </message>
    <message>
        <source>Eccessive Power.</source>
        <translation>Eccessive Power.</translation>
    </message>
    <message>
        <source>Eccessive Energy.</source>
        <translation>Eccessive Energy.</translation>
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
        <translation>Tensione Bassa.</translation>
    </message>
    <message>
        <source>Corrente Bassa.</source>
        <translation>Corrente Bassa.</translation>
    </message>
    <message>
        <source>Problem on access Serial Port.</source>
        <translation>Problem on access Serial Port.</translation>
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
        <translation>Misura Stringa...</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>Stringa</translation>
    </message>
</context>
<context>
    <name>UsbDialog</name>
    <message>
        <source>Connetti</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnetti</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Copia In...</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Copia Da...</translation>
    </message>
    <message>
        <source>Aggiornamento</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>E&apos; connesso</source>
        <translation>E&apos; connesso</translation>
    </message>
    <message>
        <source>E&apos; disconnesso</source>
        <translation>E&apos; disconnesso</translation>
    </message>
    <message>
        <source>Usb Device</source>
        <translation>Usb Device</translation>
    </message>
    <message>
        <source>Inserisci Usb Device.</source>
        <translation>Inserisci Usb Device.</translation>
    </message>
    <message>
        <source>Connessione...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Disconnessione...</source>
        <translation>Disconnessione...</translation>
    </message>
    <message>
        <source>Aggiornamento MERIDO...</source>
        <translation>Aggiornamento MERIDO...</translation>
    </message>
    <message>
        <source>MERIDO Aggiornamento</source>
        <translation>MERIDO Aggiornamento</translation>
    </message>
    <message>
        <source>Riavviare MERIDO</source>
        <translation>Riavviare MERIDO</translation>
    </message>
    <message>
        <source>Firmware della scheda di potenza non aggiornato.</source>
        <translation>Firmware della scheda di potenza non aggiornato.</translation>
    </message>
</context>
<context>
    <name>ViewCompany</name>
    <message>
        <source>Visualizza Azienda</source>
        <translation>Visualizza Azienda</translation>
    </message>
    <message>
        <source>Cognome \ Denominazione</source>
        <translation>Cognome \ Denominazione</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Cod. Fisc.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cod.</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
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
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Visualizza</translation>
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
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Installazione Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Num. di stringhe</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Potenza Nom.</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Misure Modulo</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>Misure Stringhe</translation>
    </message>
    <message>
        <source>Visualizza Grafico</source>
        <translation>Visualizza Grafico</translation>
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
    <name>ViewMeasures</name>
    <message>
        <source>Misure</source>
        <translation>Misure</translation>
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
        <source>Rs</source>
        <translation>Rs</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Ambiente</translation>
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
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Misura non leggibile.</source>
        <translation>Misura non leggibile.</translation>
    </message>
</context>
</TS>
