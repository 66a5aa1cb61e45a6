<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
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
