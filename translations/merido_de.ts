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
</TS>
