<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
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
</TS>
