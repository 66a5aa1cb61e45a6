<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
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
</TS>
