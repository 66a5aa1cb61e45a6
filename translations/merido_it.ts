<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>DialogCollegamenti</name>
    <message>
        <source>Continua</source>
        <translation>Continua</translation>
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
