<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>ArchiveCompany</name>
    <message>
        <source>Archivio Aziende</source>
        <translation>Archiv Firmen</translation>
    </message>
</context>
<context>
    <name>ArchiveInstallation</name>
    <message>
        <source>Archivio Installazioni</source>
        <translation>Archiv Anlagen</translation>
    </message>
</context>
<context>
    <name>ArchiveMeasures</name>
    <message>
        <source>Archivio Misure</source>
        <translation>Archiv Messungen</translation>
    </message>
    <message>
        <source>Moduli</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Stringhe</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>ArchivePanel</name>
    <message>
        <source>Archivio Moduli</source>
        <translation>Archiv Module</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Neues Modul</translation>
    </message>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modul bearbeiten</translation>
    </message>
    <message>
        <source>Modifica Marca</source>
        <translation>Marke bearbeiten</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Trova</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>ArchiveRecordMenu</name>
    <message>
        <source>Nuova</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>CompanyForm</name>
    <message>
        <source>Modifica Azienda</source>
        <translation>Firma ändern</translation>
    </message>
    <message>
        <source>Inserimento Azienda</source>
        <translation>Neue Firma</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Nachname / Firmenname</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Codice Fiscale</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Nachname
Firmenname</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Steuernr.</translation>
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
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Deve essere di </source>
        <translation>Muss </translation>
    </message>
    <message>
        <source>caratteri</source>
        <translation>Zeichen haben</translation>
    </message>
    <message>
        <source>Deve essere di almeno 5 caratteri</source>
        <translation>Muss mindestens 5 Zeichen haben</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Zu lang.</translation>
    </message>
    <message>
        <source>Aggiornamento Azienda</source>
        <translation>Firma aktualisieren</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Erfolgreich ausgeführt.</translation>
    </message>
    <message>
        <source>Azienda Salvata.</source>
        <translation>Firma gespeichert.</translation>
    </message>
    <message>
        <source>Azienda</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Nome dell&apos;azienda già presente.</source>
        <translation>Firmenname bereits vorhanden.</translation>
    </message>
    <message>
        <source> è già presente.</source>
        <translation> ist bereits vorhanden.</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> bereits vorhanden.</translation>
    </message>
    <message>
        <source>Installazione inserita</source>
        <translation>Anlage hinzugefügt</translation>
    </message>
</context>
<context>
    <name>DebugDataView</name>
    <message>
        <source>Misura Salvata.</source>
        <translation>Messung gespeichert.</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Nome della misura già presente.</source>
        <translation>Name der Messung bereits vorhanden.</translation>
    </message>
    <message>
        <source>Misura non salvata.</source>
        <translation>Messung nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cartella dei dati di debug non accessibile.</source>
        <translation>Ordner der Debug-Daten nicht zugänglich.</translation>
    </message>
</context>
<context>
    <name>DeletePanel</name>
    <message>
        <source>Cancella Modulo / Modello</source>
        <translation>Modul / Modell löschen</translation>
    </message>
    <message>
        <source>Cancella Modello</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Cancella Marca</source>
        <translation>Marke löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Numero di Modelli : </source>
        <translation>Anzahl der Modelle : </translation>
    </message>
    <message>
        <source>Cancella Modulo...</source>
        <translation>Modul wird gelöscht...</translation>
    </message>
    <message>
        <source>Impossibile cancellare la marca.</source>
        <translation>Die Marke konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>DialogAmbiente</name>
    <message>
        <source>Misure Ambiente</source>
        <translation>Umgebungswerte</translation>
    </message>
    <message>
        <source>Irr.</source>
        <translation>Einstr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Attivazione Collegamento.</source>
        <translation>Verbindung wird aufgebaut.</translation>
    </message>
    <message>
        <source>Temp. Auto</source>
        <translation>Temp. auto</translation>
    </message>
    <message>
        <source>Temp. Manuale</source>
        <translation>Temp. manuell</translation>
    </message>
    <message>
        <source>Temp. Mod.</source>
        <translation>Modultemp.</translation>
    </message>
    <message>
        <source>Temp. Amb.</source>
        <translation>Umgebungstemp.</translation>
    </message>
    <message>
        <source>Attivazione Collegamento..</source>
        <translation>Verbindung wird aufgebaut..</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Fernverbindung...</translation>
    </message>
    <message>
        <source>Collegamento Remoto.</source>
        <translation>Fernverbindung.</translation>
    </message>
    <message>
        <source>Collegamento Remoto..</source>
        <translation>Fernverbindung..</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Nicht verbunden oder nicht vorhanden.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Fernmesseinheit</translation>
    </message>
</context>
<context>
    <name>DialogBrightness</name>
    <message>
        <source>Luminosità</source>
        <translation>Helligkeit</translation>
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
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>DialogCopy</name>
    <message>
        <source>Apri</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Abbrechen...</translation>
    </message>
    <message>
        <source>Copia DataBase</source>
        <translation>Datenbankkopie</translation>
    </message>
    <message>
        <source>Terminato</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Disconnettere la chiavetta USB prima di scollegarla.</source>
        <translation>Trennen Sie den USB-Stick, bevor Sie ihn abziehen.</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Kopieren von...</translation>
    </message>
    <message>
        <source>Selezionare la sorgente</source>
        <translation>Quelle auswählen</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <source>Selezionare la destinazione</source>
        <translation>Ziel auswählen</translation>
    </message>
</context>
<context>
    <name>DialogDatiElettrici</name>
    <message>
        <source>Dati Elettrici Misurati</source>
        <translation>Gemessene elektrische Daten</translation>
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
        <translation>Moduldegradation</translation>
    </message>
    <message>
        <source>Degrado Stringa</source>
        <translation>Strangdegradation</translation>
    </message>
    <message>
        <source>Anni : </source>
        <translation>Jahre : </translation>
    </message>
    <message>
        <source>Degrado : </source>
        <translation>Degradation : </translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Non Applicare</source>
        <translation>Nicht anwenden</translation>
    </message>
    <message>
        <source>Degrado Modulo : Anni</source>
        <translation>Moduldegradation : Jahre</translation>
    </message>
    <message>
        <source>Degrado Modulo : Degrado %</source>
        <translation>Moduldegradation : Degradation %</translation>
    </message>
    <message>
        <source>Degrado Anni</source>
        <translation>Degradation Jahre</translation>
    </message>
    <message>
        <source>Degrado Percentuale</source>
        <translation>Degradation Prozent</translation>
    </message>
</context>
<context>
    <name>DialogFileUpg</name>
    <message>
        <source>Elenco file UPG</source>
        <translation>UPG-Dateiliste</translation>
    </message>
    <message>
        <source>Selezionare il file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>DialogFreeSpace</name>
    <message>
        <source>Memoria occupata</source>
        <translation>Belegter Speicher</translation>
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
        <translation>Einzustellende Gate-Spannung</translation>
    </message>
    <message>
        <source>Tensione di Gate inserita.</source>
        <translation>Eingegebene Gate-Spannung.</translation>
    </message>
    <message>
        <source>Esecuzione comando...</source>
        <translation>Befehl wird ausgeführt...</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>Salvataggio Misure Modulo</source>
        <translation>Modulmessungen speichern</translation>
    </message>
    <message>
        <source>Salvataggio Misure Stringhe</source>
        <translation>Strangmessungen speichern</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>DialogInfoSave</name>
    <message>
        <source>Salvataggio</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>DialogNumber</name>
    <message>
        <source>Numero di Moduli</source>
        <translation>Anzahl der Module</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Numero di Moduli : </source>
        <translation>Anzahl der Module : </translation>
    </message>
</context>
<context>
    <name>DialogRs</name>
    <message>
        <source>Irr.</source>
        <translation>Einstr.</translation>
    </message>
    <message>
        <source>Attivazione Collegamento..</source>
        <translation>Verbindung wird aufgebaut..</translation>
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
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Fernverbindung...</translation>
    </message>
    <message>
        <source>Irradiazione troppo bassa.</source>
        <translation>Einstrahlung zu niedrig.</translation>
    </message>
    <message>
        <source>Irradiazione troppo alta.</source>
        <translation>Einstrahlung zu hoch.</translation>
    </message>
    <message>
        <source>Irradiazione</source>
        <translation>Einstrahlung</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Modulmessung...</translation>
    </message>
    <message>
        <source>Misura Fase 1</source>
        <translation>Messung Phase 1</translation>
    </message>
    <message>
        <source>Misura Fase 2</source>
        <translation>Messung Phase 2</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Nicht verbunden oder nicht vorhanden.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Fernmesseinheit</translation>
    </message>
</context>
<context>
    <name>DialogShutDown</name>
    <message>
        <source>Batteria</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Batteria Insufficiente.</source>
        <translation>Batterie schwach.</translation>
    </message>
    <message>
        <source>Ricaricare la batteria.</source>
        <translation>Batterie aufladen.</translation>
    </message>
</context>
<context>
    <name>DialogSweepRun</name>
    <message>
        <source>Esecuzione comando User...</source>
        <translation>Befehl User wird ausgeführt...</translation>
    </message>
    <message>
        <source>Esecuzione comando Debug...</source>
        <translation>Befehl Debug wird ausgeführt...</translation>
    </message>
</context>
<context>
    <name>DialogSystem</name>
    <message>
        <source>Impostazione MERIDO</source>
        <translation>MERIDO-Einstellungen</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Conferma data e ora</source>
        <translation>Datum und Zeit bestätigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Data/Ora</source>
        <translation>Datum/Zeit</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Auto (EN 60904-5)</source>
        <translation>Auto (EN 60904-5)</translation>
    </message>
    <message>
        <source>Manuale</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Rs-232 Serial Adapter</source>
        <translation>RS-232-Seriell-Adapter</translation>
    </message>
    <message>
        <source>Bluetooth Adapter</source>
        <translation>Bluetooth-Adapter</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Numero Seriale</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Versione SW</source>
        <translation>SW-Version</translation>
    </message>
    <message>
        <source>Versione Power</source>
        <translation>Power-Version</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Imposta data e ora</source>
        <translation>Datum und Zeit</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Sens. Pyra</source>
        <translation>Pyra-Empf.</translation>
    </message>
    <message>
        <source>Irraggiamento Minimo</source>
        <translation>Min. Einstrahlung</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Fernmesseinheit</translation>
    </message>
    <message>
        <source>Bluetooth Address (MAC)</source>
        <translation>Bluetooth-Adresse (MAC)</translation>
    </message>
    <message>
        <source>Nome Dispositivo</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Memoria occupata</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <source>Sens. Piranometro mV/(kW/m²)</source>
        <translation>Pyranometer-Empf. mV/(kW/m²)</translation>
    </message>
    <message>
        <source>Sens. Piranometro</source>
        <translation>Pyranometer-Empf.</translation>
    </message>
    <message>
        <source>Bluetooh MAC (formato AA:BB:CC:DD:EE:FF)</source>
        <translation>Bluetooth-MAC (Format AA:BB:CC:DD:EE:FF)</translation>
    </message>
    <message>
        <source>MAC deve essere formato da 48 bit.</source>
        <translation>Die MAC muss aus 48 Bit bestehen.</translation>
    </message>
    <message>
        <source>Bluetooth MAC</source>
        <translation>Bluetooth-MAC</translation>
    </message>
    <message>
        <source>Nome Dispositivo Remoto</source>
        <translation>Name des Ferngeräts</translation>
    </message>
    <message>
        <source>Il nome non può essere nullo.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Nome troppo lungo.</source>
        <translation>Name zu lang.</translation>
    </message>
    <message>
        <source>Carattere non ammesso nel nome.</source>
        <translation>Unzulässiges Zeichen im Namen.</translation>
    </message>
    <message>
        <source>Bluetooth Nome Dispositivo Remoto</source>
        <translation>Bluetooth Name des Ferngeräts</translation>
    </message>
    <message>
        <source>Temperatura Manuale (°C)</source>
        <translation>Manuelle Temperatur (°C)</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Ungültige Zahl.</translation>
    </message>
    <message>
        <source>Temperatura manuale</source>
        <translation>Manuelle Temperatur</translation>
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
        <translation>Marke bearbeiten</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>&lt;Nuova Marca&gt;</source>
        <translation>&lt;Neue Marke&gt;</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Ungültiger Text eingegeben.</translation>
    </message>
    <message>
        <source>Marca Modulo</source>
        <translation>Modulmarke</translation>
    </message>
    <message>
        <source>Inserita nuova marca</source>
        <translation>Neue Marke eingefügt</translation>
    </message>
    <message>
        <source>Aggiornamento eseguito.</source>
        <translation>Aktualisierung ausgeführt.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Fehler beim Speichern.</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modul bearbeiten</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Erfolgreich ausgeführt.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Fehler beim Speichern.</translation>
    </message>
</context>
<context>
    <name>EditSelectedPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modul bearbeiten</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Erfolgreich ausgeführt.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Fehler beim Speichern.</translation>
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
        <translation>Pmax darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Pmax Minima</source>
        <translation>Minimale Pmax</translation>
    </message>
    <message>
        <source>Pmax Minima non può essere negativa : </source>
        <translation>Minimale Pmax darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Pmax minima è maggiore di Pmax massima</source>
        <translation>Minimale Pmax ist größer als maximale Pmax</translation>
    </message>
    <message>
        <source>Pmax Massima</source>
        <translation>Maximale Pmax</translation>
    </message>
    <message>
        <source>Pmax Massima non può essere negativa : </source>
        <translation>Maximale Pmax darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Pmax Massima è minore di Pmax Minima.</source>
        <translation>Maximale Pmax ist kleiner als minimale Pmax.</translation>
    </message>
    <message>
        <source>Vmpp : </source>
        <translation>Vmpp : </translation>
    </message>
    <message>
        <source>Vmpp non può essere negativa : </source>
        <translation>Vmpp darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Vmpp Minima</source>
        <translation>Minimale Vmpp</translation>
    </message>
    <message>
        <source>Vmpp Minima non può essere negativa : </source>
        <translation>Minimale Vmpp darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Vmpp Minima è maggiore di Vmpp Massima</source>
        <translation>Minimale Vmpp ist größer als maximale Vmpp</translation>
    </message>
    <message>
        <source>Vmpp Massima</source>
        <translation>Maximale Vmpp</translation>
    </message>
    <message>
        <source>Vmpp Massima non può essere negativa : </source>
        <translation>Maximale Vmpp darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Vmpp Massima è minore di Vmpp Minima.</source>
        <translation>Maximale Vmpp ist kleiner als minimale Vmpp.</translation>
    </message>
    <message>
        <source>Impp : </source>
        <translation>Impp : </translation>
    </message>
    <message>
        <source>Impp non può essere negativa : </source>
        <translation>Impp darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Impp Minima</source>
        <translation>Minimale Impp</translation>
    </message>
    <message>
        <source>Minimum Impp</source>
        <translation>Minimale Impp</translation>
    </message>
    <message>
        <source>Impp Minima non può essere negativa : </source>
        <translation>Minimale Impp darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Impp Minima è maggiore di Impp Massima.</source>
        <translation>Minimale Impp ist größer als maximale Impp.</translation>
    </message>
    <message>
        <source>Impp Massima</source>
        <translation>Maximale Impp</translation>
    </message>
    <message>
        <source>Impp Massima non può essere negativa : </source>
        <translation>Maximale Impp darf nicht negativ sein : </translation>
    </message>
    <message>
        <source>Impp Massima è minore di Impp Minima.</source>
        <translation>Maximale Impp ist kleiner als minimale Impp.</translation>
    </message>
    <message>
        <source>Ricerca Modulo</source>
        <translation>Modulsuche</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Modello trovato : </source>
        <translation>Gefundene Modelle : </translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Ungültiger Text eingegeben.</translation>
    </message>
    <message>
        <source>Ricerca Modulo...</source>
        <translation>Modul wird gesucht...</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Abbrechen...</translation>
    </message>
    <message>
        <source>Nessun risultato trovato.</source>
        <translation>Kein Ergebnis gefunden.</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modell</translation>
    </message>
</context>
<context>
    <name>InstallationForm</name>
    <message>
        <source>Modifica Installazione</source>
        <translation>Anlage ändern</translation>
    </message>
    <message>
        <source>Inserimento Installazione</source>
        <translation>Neue Anlage</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Anlagen-Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Numero delle stringhe</source>
        <translation>Anzahl der Strings</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Nennleistung</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Anz. Strings</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Nennleist.</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Modulmessungen</translation>
    </message>
    <message>
        <source>Misure Moduli</source>
        <translation>Modulmessungen</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>Stringmessungen</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Ungültige Zahl.</translation>
    </message>
    <message>
        <source>Non ammesso</source>
        <translation>Nicht zulässig</translation>
    </message>
    <message>
        <source>Aggiornameno Installazione</source>
        <translation>Anlage aktualisieren</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Erfolgreich ausgeführt.</translation>
    </message>
    <message>
        <source>Installazione Salvata.</source>
        <translation>Anlage gespeichert.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Nome dell&apos;installazione già presente.</source>
        <translation>Anlagenname bereits vorhanden.</translation>
    </message>
    <message>
        <source>Misure inserita</source>
        <translation>Messung hinzugefügt</translation>
    </message>
    <message>
        <source>Misura inserita</source>
        <translation>Messung hinzugefügt</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> bereits vorhanden.</translation>
    </message>
    <message>
        <source>Già presente.</source>
        <translation>Bereits vorhanden.</translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation>Gelöscht</translation>
    </message>
</context>
<context>
    <name>ListCompany</name>
    <message>
        <source>Lista Aziende</source>
        <translation>Firmenliste</translation>
    </message>
    <message>
        <source>Cogn./Denom.</source>
        <translation>Name/Firma</translation>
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
        <translation>Anlagenliste</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ort</translation>
    </message>
</context>
<context>
    <name>ListMeasures</name>
    <message>
        <source>Lista Misure Stringhe</source>
        <translation>Stringmessungen</translation>
    </message>
    <message>
        <source>Lista Misure Moduli</source>
        <translation>Modulmessungen</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Cancella Misure Stringhe</source>
        <translation>Stringmessung löschen</translation>
    </message>
    <message>
        <source>Cancella Misure Modulo</source>
        <translation>Modulmessung löschen</translation>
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
        <translation>Modulliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Potenza OPC</source>
        <translation>Leistung OPC</translation>
    </message>
    <message>
        <source>Potenza STC</source>
        <translation>Leistung STC</translation>
    </message>
    <message>
        <source>Connessione Unità Remota</source>
        <translation>Verbindung Fernmesseinheit</translation>
    </message>
    <message>
        <source>Attivazione Collegamento...</source>
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>Acquisizione Misure Ambiente</source>
        <translation>Erfassung der Umgebungswerte</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Nicht verbunden oder nicht vorhanden.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Fernmesseinheit</translation>
    </message>
    <message>
        <source>Temperatura non rilevata.</source>
        <translation>Temperatur nicht erfasst.</translation>
    </message>
    <message>
        <source>Irradiazione non rilevata.</source>
        <translation>Einstrahlung nicht erfasst.</translation>
    </message>
    <message>
        <source>Misure Ambiente</source>
        <translation>Umgebungswerte</translation>
    </message>
    <message>
        <source>Irraggiamento insufficiente (&lt; </source>
        <translation>Einstrahlung zu gering (&lt; </translation>
    </message>
    <message>
        <source>Generazione Grafico...</source>
        <translation>Diagramm wird erstellt...</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Valori STC non disponibili.
Ripetere.</source>
        <translation>STC-Werte nicht verfügbar.
Wiederholen.</translation>
    </message>
    <message>
        <source>Delta Irraggiamento Elevato</source>
        <translation>Einstrahlungsänderung zu groß</translation>
    </message>
    <message>
        <source>Temperatura fuori limite.</source>
        <translation>Temperatur außerhalb der Grenzen.</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Nome della misura già presente.</source>
        <translation>Messungsname bereits vorhanden.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Fehler beim Speichern.</translation>
    </message>
    <message>
        <source>Misura Salvata.</source>
        <translation>Messung gespeichert.</translation>
    </message>
</context>
<context>
    <name>ModelForm</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modul bearbeiten</translation>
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
        <translation>Nennbetriebstemperatur der Zelle - NOCT [°C]</translation>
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
        <translation>Temperaturkoeffizient von Isc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Isc [%/°C]</source>
        <translation>Temperaturkoeffizient Isc [%/°C]</translation>
    </message>
    <message>
        <source>Alpha : </source>
        <translation>Alpha : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Voc [%/°C]</source>
        <translation>Temperaturkoeffizient von Voc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Voc [%/°C]</source>
        <translation>Temperaturkoeffizient Voc [%/°C]</translation>
    </message>
    <message>
        <source>Beta : </source>
        <translation>Beta : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Pmax [%/°C]</source>
        <translation>Temperaturkoeffizient von Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Pmax [%/°C]</source>
        <translation>Temperaturkoeffizient Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Gamma : </source>
        <translation>Gamma : </translation>
    </message>
    <message>
        <source>Tolleranza Minima [%]</source>
        <translation>Minimale Toleranz [%]</translation>
    </message>
    <message>
        <source>Toll- : </source>
        <translation>Tol- : </translation>
    </message>
    <message>
        <source>Tolleranza Massima [%]</source>
        <translation>Maximale Toleranz [%]</translation>
    </message>
    <message>
        <source>Toll+ : </source>
        <translation>Tol+ : </translation>
    </message>
    <message>
        <source>Sconosciuto</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Monocristallino</source>
        <translation>Monokristallin</translation>
    </message>
    <message>
        <source>Policristallino</source>
        <translation>Polykristallin</translation>
    </message>
    <message>
        <source>Film Sottile</source>
        <translation>Dünnschicht</translation>
    </message>
    <message>
        <source>Amorfo</source>
        <translation>Amorph</translation>
    </message>
    <message>
        <source>MicroMorfo</source>
        <translation>Mikromorph</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Modifica Modello Modulo</source>
        <translation>Modulmodell bearbeiten</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Ungültiger Text eingegeben.</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Zu lang.</translation>
    </message>
    <message>
        <source>Modello vuoto.</source>
        <translation>Leeres Modell.</translation>
    </message>
    <message>
        <source>Modello Modulo</source>
        <translation>Modulmodell</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Neues Modul</translation>
    </message>
</context>
<context>
    <name>NewPanel</name>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Neues Modul</translation>
    </message>
    <message>
        <source>Aggiornamento Modulo</source>
        <translation>Modul aktualisieren</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Erfolgreich ausgeführt.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Fehler beim Speichern.</translation>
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
        <translation>Modul</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Archivio
Moduli</source>
        <translation>Archiv
Module</translation>
    </message>
    <message>
        <source>Archivio
Misure</source>
        <translation>Archiv
Messungen</translation>
    </message>
    <message>
        <source>Archivio
Installazioni</source>
        <translation>Archiv
Anlagen</translation>
    </message>
    <message>
        <source>Archivio
Aziende</source>
        <translation>Archiv
Firmen</translation>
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
        <translation>Spannung zu hoch.</translation>
    </message>
    <message>
        <source>Corrente Eccessiva.</source>
        <translation>Strom zu hoch.</translation>
    </message>
    <message>
        <source>Potenza Eccessiva.</source>
        <translation>Leistung zu hoch.</translation>
    </message>
    <message>
        <source>Energia Eccessiva.</source>
        <translation>Energie zu hoch.</translation>
    </message>
    <message>
        <source>Polarità Inversa.</source>
        <translation>Verpolung.</translation>
    </message>
    <message>
        <source>Negativo Flottante.</source>
        <translation>Minuspol schwebend.</translation>
    </message>
    <message>
        <source>Tensione troppo bassa.</source>
        <translation>Spannung zu niedrig.</translation>
    </message>
    <message>
        <source>Corrente troppo bassa.</source>
        <translation>Strom zu niedrig.</translation>
    </message>
    <message>
        <source>Attendere raffreddamento...
Strumento surriscaldato.
Attendere prima di riprendere i test.</source>
        <translation>Abkühlung abwarten...
Gerät überhitzt.
Vor weiteren Tests abwarten.</translation>
    </message>
    <message>
        <source>Eseguito ripristino modulo potenza.</source>
        <translation>Leistungsmodul wiederhergestellt.</translation>
    </message>
    <message>
        <source>Problema di connessione al Power Device.</source>
        <translation>Verbindungsproblem mit dem Power Device.</translation>
    </message>
    <message>
        <source>Panel IV</source>
        <translation>Modul IV</translation>
    </message>
    <message>
        <source>Rs</source>
        <translation>Rs</translation>
    </message>
    <message>
        <source>Calcolo</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Modulmessung...</translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>Misure</source>
        <translation>Messungen</translation>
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
        <translation>Nein</translation>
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
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Zu lang.</translation>
    </message>
    <message>
        <source>Testo inserito</source>
        <translation>Eingegebener Text</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Fehler beim Speichern.</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Apri</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>ReferencePanel</name>
    <message>
        <source>Modulo di Riferimento</source>
        <translation>Referenzmodul</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Caratteristiche</source>
        <translation>Kenndaten</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Nuovo Modello</source>
        <translation>Neues Modell</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>ScreenDialog</name>
    <message>
        <source>Conferma?</source>
        <translation>Bestätigen?</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Zu lang.</translation>
    </message>
    <message>
        <source>Testo inserito</source>
        <translation>Eingegebener Text</translation>
    </message>
    <message>
        <source>Numero non valido : </source>
        <translation>Ungültige Zahl : </translation>
    </message>
</context>
<context>
    <name>SelectCompany</name>
    <message>
        <source>Cancella Azienda</source>
        <translation>Firma löschen</translation>
    </message>
    <message>
        <source>Aggiungere Installazioni ad Azienda</source>
        <translation>Anlagen zur Firma hinzufügen</translation>
    </message>
    <message>
        <source>Selezione Azienda</source>
        <translation>Firma wählen</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Agg. Installazione</source>
        <translation>Anlage hinzu</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Nachname
Firmenname</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Nachname / Firmenname</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Cod. Fis.</source>
        <translation>Steuernr.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>SelectInstallation</name>
    <message>
        <source>Cancella Installazione</source>
        <translation>Anlage löschen</translation>
    </message>
    <message>
        <source>Aggiungere Installazione</source>
        <translation>Anlage hinzufügen</translation>
    </message>
    <message>
        <source>Selezione Installazione</source>
        <translation>Anlage wählen</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Agg.</source>
        <translation>Hinzu</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Anz. Strings</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Nennleistung</translation>
    </message>
</context>
<context>
    <name>ServiceTool</name>
    <message>
        <source>Excessive Voltage.</source>
        <translation>Zu hohe Spannung.</translation>
    </message>
    <message>
        <source>Eccessive Current.</source>
        <translation>Zu hoher Strom.</translation>
    </message>
    <message>
        <source>Eccessive Power.</source>
        <translation>Zu hohe Leistung.</translation>
    </message>
    <message>
        <source>Eccessive Energy.</source>
        <translation>Zu hohe Energie.</translation>
    </message>
    <message>
        <source>Reverse Polarity.</source>
        <translation>Verpolung.</translation>
    </message>
    <message>
        <source>Negative is Floating.</source>
        <translation>Minuspol ist schwebend.</translation>
    </message>
    <message>
        <source>Tensione Bassa.</source>
        <translation>Spannung zu niedrig.</translation>
    </message>
    <message>
        <source>Corrente Bassa.</source>
        <translation>Strom zu niedrig.</translation>
    </message>
    <message>
        <source>Problem on access Serial Port.</source>
        <translation>Problem beim Zugriff auf die serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Leistungsplatine</translation>
    </message>
</context>
<context>
    <name>StringIV</name>
    <message>
        <source>String IV</source>
        <translation>Strang IV</translation>
    </message>
    <message>
        <source>Misura Stringa...</source>
        <translation>Strangmessung...</translation>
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
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnetti</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Kopieren von...</translation>
    </message>
    <message>
        <source>Aggiornamento</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>E&apos; connesso</source>
        <translation>Er ist verbunden</translation>
    </message>
    <message>
        <source>E&apos; disconnesso</source>
        <translation>Er ist getrennt</translation>
    </message>
    <message>
        <source>Usb Device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <source>Inserisci Usb Device.</source>
        <translation>USB-Gerät einstecken.</translation>
    </message>
    <message>
        <source>Connessione...</source>
        <translation>Verbindung...</translation>
    </message>
    <message>
        <source>Disconnessione...</source>
        <translation>Trennung...</translation>
    </message>
    <message>
        <source>Aggiornamento MERIDO...</source>
        <translation>MERIDO wird aktualisiert...</translation>
    </message>
    <message>
        <source>MERIDO Aggiornamento</source>
        <translation>MERIDO-Aktualisierung</translation>
    </message>
    <message>
        <source>Riavviare MERIDO</source>
        <translation>MERIDO neu starten</translation>
    </message>
    <message>
        <source>Firmware della scheda di potenza non aggiornato.</source>
        <translation>Die Firmware der Leistungsplatine wurde nicht aktualisiert.</translation>
    </message>
</context>
<context>
    <name>ViewCompany</name>
    <message>
        <source>Visualizza Azienda</source>
        <translation>Firma anzeigen</translation>
    </message>
    <message>
        <source>Cognome \ Denominazione</source>
        <translation>Nachname \ Firmenname</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Steuernr.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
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
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Anlagen-Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Anz. Strings</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Nennleist.</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Modulmessungen</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>Stringmessungen</translation>
    </message>
    <message>
        <source>Visualizza Grafico</source>
        <translation>Grafik zeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>ViewMeasures</name>
    <message>
        <source>Misure</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modul</translation>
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
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Potenza OPC</source>
        <translation>Leistung OPC</translation>
    </message>
    <message>
        <source>Potenza STC</source>
        <translation>Leistung STC</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Misura non leggibile.</source>
        <translation>Messung nicht lesbar.</translation>
    </message>
</context>
</TS>
