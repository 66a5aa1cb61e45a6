<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>DialogCollegamenti</name>
    <message>
        <source>Continua</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>DialogDatiElettrici</name>
    <message>
        <source>Dati Elettrici Misurati</source>
        <translation>Données Électriques Mesurées</translation>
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
        <translation>Dégradation Module</translation>
    </message>
    <message>
        <source>Degrado Stringa</source>
        <translation>Dégradation Chaîne</translation>
    </message>
    <message>
        <source>Anni : </source>
        <translation>Années : </translation>
    </message>
    <message>
        <source>Degrado : </source>
        <translation>Dégradation : </translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Non Applicare</source>
        <translation>Ne pas appliquer</translation>
    </message>
    <message>
        <source>Degrado Modulo : Anni</source>
        <translation>Dégradation Module : Années</translation>
    </message>
    <message>
        <source>Degrado Modulo : Degrado %</source>
        <translation>Dégradation Module : Dégradation %</translation>
    </message>
    <message>
        <source>Degrado Anni</source>
        <translation>Dégradation Années</translation>
    </message>
    <message>
        <source>Degrado Percentuale</source>
        <translation>Dégradation Pourcentage</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>Salvataggio Misure Modulo</source>
        <translation>Enregistrement Mesures Module</translation>
    </message>
    <message>
        <source>Salvataggio Misure Stringhe</source>
        <translation>Enregistrement Mesures Chaînes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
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
        <translation>Batterie faible.</translation>
    </message>
    <message>
        <source>Ricaricare la batteria.</source>
        <translation>Rechargez la batterie.</translation>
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
        <translation>Système</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Archivio
Moduli</source>
        <translation>Archive
Modules</translation>
    </message>
    <message>
        <source>Archivio
Misure</source>
        <translation>Archive
Mesures</translation>
    </message>
    <message>
        <source>Archivio
Installazioni</source>
        <translation>Archive
Installations</translation>
    </message>
    <message>
        <source>Archivio
Aziende</source>
        <translation>Archive
Sociétés</translation>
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
        <translation>Mesures</translation>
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
        <translation>Non</translation>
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
        <translation>Confirmer ?</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Trop long.</translation>
    </message>
    <message>
        <source>Testo inserito</source>
        <translation>Texte saisi</translation>
    </message>
    <message>
        <source>Numero non valido : </source>
        <translation>Nombre non valide : </translation>
    </message>
</context>
</TS>
