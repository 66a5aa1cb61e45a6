<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>DialogAmbiente</name>
    <message>
        <source>Misure Ambiente</source>
        <translation>Mesures ambiantes</translation>
    </message>
    <message>
        <source>Irr.</source>
        <translation>Écl.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Attivazione Collegamento.</source>
        <translation>Activation de la liaison.</translation>
    </message>
    <message>
        <source>Temp. Auto</source>
        <translation>Temp. auto</translation>
    </message>
    <message>
        <source>Temp. Manuale</source>
        <translation>Temp. manuelle</translation>
    </message>
    <message>
        <source>Temp. Mod.</source>
        <translation>Temp. mod.</translation>
    </message>
    <message>
        <source>Temp. Amb.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>Attivazione Collegamento..</source>
        <translation>Activation de la liaison..</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Liaison distante...</translation>
    </message>
    <message>
        <source>Collegamento Remoto.</source>
        <translation>Liaison distante.</translation>
    </message>
    <message>
        <source>Collegamento Remoto..</source>
        <translation>Liaison distante..</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Non connectée ou absente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unité distante</translation>
    </message>
</context>
<context>
    <name>DialogBrightness</name>
    <message>
        <source>Luminosità</source>
        <translation>Luminosité</translation>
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
    <name>DialogFreeSpace</name>
    <message>
        <source>Memoria occupata</source>
        <translation>Mémoire occupée</translation>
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
    <name>DialogNumber</name>
    <message>
        <source>Numero di Moduli</source>
        <translation>Nombre de modules</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Numero di Moduli : </source>
        <translation>Nombre de modules : </translation>
    </message>
</context>
<context>
    <name>DialogRs</name>
    <message>
        <source>Irr.</source>
        <translation>Écl.</translation>
    </message>
    <message>
        <source>Attivazione Collegamento..</source>
        <translation>Activation de la liaison..</translation>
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
        <translation>Activation de la liaison...</translation>
    </message>
    <message>
        <source>Collegamento Remoto...</source>
        <translation>Liaison distante...</translation>
    </message>
    <message>
        <source>Irradiazione troppo bassa.</source>
        <translation>Éclairement trop faible.</translation>
    </message>
    <message>
        <source>Irradiazione troppo alta.</source>
        <translation>Éclairement trop élevé.</translation>
    </message>
    <message>
        <source>Irradiazione</source>
        <translation>Éclairement</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Mesure du module...</translation>
    </message>
    <message>
        <source>Misura Fase 1</source>
        <translation>Mesure phase 1</translation>
    </message>
    <message>
        <source>Misura Fase 2</source>
        <translation>Mesure phase 2</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Non connectée ou absente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unité distante</translation>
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
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Potenza OPC</source>
        <translation>Puissance OPC</translation>
    </message>
    <message>
        <source>Potenza STC</source>
        <translation>Puissance STC</translation>
    </message>
    <message>
        <source>Connessione Unità Remota</source>
        <translation>Connexion unité distante</translation>
    </message>
    <message>
        <source>Attivazione Collegamento...</source>
        <translation>Activation de la liaison...</translation>
    </message>
    <message>
        <source>Acquisizione Misure Ambiente</source>
        <translation>Acquisition des mesures ambiantes</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Non connectée ou absente.</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unité distante</translation>
    </message>
    <message>
        <source>Temperatura non rilevata.</source>
        <translation>Température non relevée.</translation>
    </message>
    <message>
        <source>Irradiazione non rilevata.</source>
        <translation>Éclairement non relevé.</translation>
    </message>
    <message>
        <source>Misure Ambiente</source>
        <translation>Mesures ambiantes</translation>
    </message>
    <message>
        <source>Irraggiamento insufficiente (&lt; </source>
        <translation>Éclairement insuffisant (&lt; </translation>
    </message>
    <message>
        <source>Generazione Grafico...</source>
        <translation>Création du graphique...</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Power Device</translation>
    </message>
    <message>
        <source>Valori STC non disponibili.
Ripetere.</source>
        <translation>Valeurs STC non disponibles.
Recommencer.</translation>
    </message>
    <message>
        <source>Delta Irraggiamento Elevato</source>
        <translation>Écart d&apos;éclairement élevé</translation>
    </message>
    <message>
        <source>Temperatura fuori limite.</source>
        <translation>Température hors limites.</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Nome della misura già presente.</source>
        <translation>Nom de mesure déjà présent.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Erreur d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Misura Salvata.</source>
        <translation>Mesure enregistrée.</translation>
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
    <name>PanelIV</name>
    <message>
        <source>Tensione Eccessiva.</source>
        <translation>Tension excessive.</translation>
    </message>
    <message>
        <source>Corrente Eccessiva.</source>
        <translation>Courant excessif.</translation>
    </message>
    <message>
        <source>Potenza Eccessiva.</source>
        <translation>Puissance excessive.</translation>
    </message>
    <message>
        <source>Energia Eccessiva.</source>
        <translation>Énergie excessive.</translation>
    </message>
    <message>
        <source>Polarità Inversa.</source>
        <translation>Polarité inversée.</translation>
    </message>
    <message>
        <source>Negativo Flottante.</source>
        <translation>Négatif flottant.</translation>
    </message>
    <message>
        <source>Tensione troppo bassa.</source>
        <translation>Tension trop basse.</translation>
    </message>
    <message>
        <source>Corrente troppo bassa.</source>
        <translation>Courant trop faible.</translation>
    </message>
    <message>
        <source>Attendere raffreddamento...
Strumento surriscaldato.
Attendere prima di riprendere i test.</source>
        <translation>Attendre le refroidissement...
Instrument en surchauffe.
Attendre avant de reprendre les tests.</translation>
    </message>
    <message>
        <source>Eseguito ripristino modulo potenza.</source>
        <translation>Module de puissance rétabli.</translation>
    </message>
    <message>
        <source>Problema di connessione al Power Device.</source>
        <translation>Problème de connexion au Power Device.</translation>
    </message>
    <message>
        <source>Panel IV</source>
        <translation>Module IV</translation>
    </message>
    <message>
        <source>Rs</source>
        <translation>Rs</translation>
    </message>
    <message>
        <source>Calcolo</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Misurato</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Mesure du module...</translation>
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
    <name>ReferencePanel</name>
    <message>
        <source>Modulo di Riferimento</source>
        <translation>Module de référence</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Caratteristiche</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Nuovo Modello</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Vide</translation>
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
<context>
    <name>StringIV</name>
    <message>
        <source>String IV</source>
        <translation>Chaîne IV</translation>
    </message>
    <message>
        <source>Misura Stringa...</source>
        <translation>Mesure chaîne...</translation>
    </message>
    <message>
        <source>Stringa</source>
        <translation>Chaîne</translation>
    </message>
</context>
</TS>
