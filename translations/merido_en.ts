<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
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
</TS>
