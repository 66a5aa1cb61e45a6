<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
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
        <source>Ambiente</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Aktuell</translation>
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
        <source>Modulo</source>
        <translation>Modul</translation>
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
        <source>Unità Remota</source>
        <translation>Fernmesseinheit</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Nicht verbunden oder nicht vorhanden.</translation>
    </message>
    <message>
        <source>Misure Ambiente</source>
        <translation>Umgebungswerte</translation>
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
        <source>Irraggiamento insufficiente (&lt; </source>
        <translation>Einstrahlung zu gering (&lt; </translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Modulmessung...</translation>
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
        <source>Delta Irraggiamento Elevato</source>
        <translation>Einstrahlungsänderung zu groß</translation>
    </message>
    <message>
        <source>Valori STC non disponibili.
Ripetere.</source>
        <translation>STC-Werte nicht verfügbar.
Wiederholen.</translation>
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
</context>
</TS>
