<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>ArchiveCompany</name>
    <message>
        <source>Archivio Aziende</source>
        <translation>Archive Entreprises</translation>
    </message>
</context>
<context>
    <name>ArchiveInstallation</name>
    <message>
        <source>Archivio Installazioni</source>
        <translation>Archive Installations</translation>
    </message>
</context>
<context>
    <name>ArchiveMeasures</name>
    <message>
        <source>Archivio Misure</source>
        <translation>Archive Mesures</translation>
    </message>
    <message>
        <source>Moduli</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Stringhe</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>ArchiveRecordMenu</name>
    <message>
        <source>Nuova</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>CompanyForm</name>
    <message>
        <source>Modifica Azienda</source>
        <translation>Modifier Entreprise</translation>
    </message>
    <message>
        <source>Inserimento Azienda</source>
        <translation>Nouvelle Entreprise</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Nom / Raison sociale</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Codice Fiscale</source>
        <translation>Code Fiscal</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Dép.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Nom
Raison sociale</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Code Fisc.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Deve essere di </source>
        <translation>Doit être de </translation>
    </message>
    <message>
        <source>caratteri</source>
        <translation>caractères</translation>
    </message>
    <message>
        <source>Deve essere di almeno 5 caratteri</source>
        <translation>Doit avoir au moins 5 caractères</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Trop long.</translation>
    </message>
    <message>
        <source>Aggiornamento Azienda</source>
        <translation>Mise à jour Entreprise</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Effectué avec succès.</translation>
    </message>
    <message>
        <source>Azienda Salvata.</source>
        <translation>Entreprise enregistrée.</translation>
    </message>
    <message>
        <source>Azienda</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Nome dell&apos;azienda già presente.</source>
        <translation>Nom de l&apos;entreprise déjà présent.</translation>
    </message>
    <message>
        <source> è già presente.</source>
        <translation> est déjà présente.</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> déjà présente.</translation>
    </message>
    <message>
        <source>Installazione inserita</source>
        <translation>Installation ajoutée</translation>
    </message>
</context>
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
    <name>InstallationForm</name>
    <message>
        <source>Modifica Installazione</source>
        <translation>Modifier Installation</translation>
    </message>
    <message>
        <source>Inserimento Installazione</source>
        <translation>Nouvelle Installation</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Id Installation</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Dép.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Numero delle stringhe</source>
        <translation>Nombre de chaînes</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Puissance Nominale</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Nb. de chaînes</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Puiss. Nom.</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Mesures Module</translation>
    </message>
    <message>
        <source>Misure Moduli</source>
        <translation>Mesures Modules</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>Mesures Chaînes</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Nombre non valide.</translation>
    </message>
    <message>
        <source>Non ammesso</source>
        <translation>Non admis</translation>
    </message>
    <message>
        <source>Aggiornameno Installazione</source>
        <translation>Mise à jour Installation</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Effectué avec succès.</translation>
    </message>
    <message>
        <source>Installazione Salvata.</source>
        <translation>Installation enregistrée.</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Nome dell&apos;installazione già presente.</source>
        <translation>Nom de l&apos;installation déjà présent.</translation>
    </message>
    <message>
        <source>Misure inserita</source>
        <translation>Mesure ajoutée</translation>
    </message>
    <message>
        <source>Misura inserita</source>
        <translation>Mesure ajoutée</translation>
    </message>
    <message>
        <source> già presente.</source>
        <translation> déjà présente.</translation>
    </message>
    <message>
        <source>Già presente.</source>
        <translation>Déjà présente.</translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation>Supprimé</translation>
    </message>
</context>
<context>
    <name>ListCompany</name>
    <message>
        <source>Lista Aziende</source>
        <translation>Liste Entreprises</translation>
    </message>
    <message>
        <source>Cogn./Denom.</source>
        <translation>Nom/Raison</translation>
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
        <translation>Liste Installations</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ville</translation>
    </message>
</context>
<context>
    <name>ListMeasures</name>
    <message>
        <source>Lista Misure Stringhe</source>
        <translation>Mesures Chaînes</translation>
    </message>
    <message>
        <source>Lista Misure Moduli</source>
        <translation>Mesures Modules</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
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
        <source>Cancella Misure Stringhe</source>
        <translation>Supprimer Mesure Chaîne</translation>
    </message>
    <message>
        <source>Cancella Misure Modulo</source>
        <translation>Supprimer Mesure Module</translation>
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
        <source>Ambiente</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Actuel</translation>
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
        <source>Modulo</source>
        <translation>Module</translation>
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
        <source>Unità Remota</source>
        <translation>Unité distante</translation>
    </message>
    <message>
        <source>Non connessa o assente.</source>
        <translation>Non connectée ou absente.</translation>
    </message>
    <message>
        <source>Misure Ambiente</source>
        <translation>Mesures ambiantes</translation>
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
        <source>Irraggiamento insufficiente (&lt; </source>
        <translation>Éclairement insuffisant (&lt; </translation>
    </message>
    <message>
        <source>Misura Modulo...</source>
        <translation>Mesure du module...</translation>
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
        <source>Delta Irraggiamento Elevato</source>
        <translation>Écart d&apos;éclairement élevé</translation>
    </message>
    <message>
        <source>Valori STC non disponibili.
Ripetere.</source>
        <translation>Valeurs STC non disponibles.
Recommencer.</translation>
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
    <name>RecordChooser</name>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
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
        <source>Errore nel salvataggio.</source>
        <translation>Erreur d&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Apri</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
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
    <name>SelectCompany</name>
    <message>
        <source>Cancella Azienda</source>
        <translation>Supprimer Entreprise</translation>
    </message>
    <message>
        <source>Aggiungere Installazioni ad Azienda</source>
        <translation>Ajouter Installations à l&apos;Entreprise</translation>
    </message>
    <message>
        <source>Selezione Azienda</source>
        <translation>Sélection Entreprise</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Agg. Installazione</source>
        <translation>Ajout. Installation</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cognome
Denominazione</source>
        <translation>Nom
Raison sociale</translation>
    </message>
    <message>
        <source>Cognome / Denominazione</source>
        <translation>Nom / Raison sociale</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Cod. Fis.</source>
        <translation>Code Fisc.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Dép.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>SelectInstallation</name>
    <message>
        <source>Cancella Installazione</source>
        <translation>Supprimer Installation</translation>
    </message>
    <message>
        <source>Aggiungere Installazione</source>
        <translation>Ajouter Installation</translation>
    </message>
    <message>
        <source>Selezione Installazione</source>
        <translation>Sélection Installation</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Agg.</source>
        <translation>Ajout.</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Dép.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Nb. de chaînes</translation>
    </message>
    <message>
        <source>Potenza Nominale</source>
        <translation>Puissance Nominale</translation>
    </message>
</context>
<context>
    <name>ViewCompany</name>
    <message>
        <source>Visualizza Azienda</source>
        <translation>Voir Entreprise</translation>
    </message>
    <message>
        <source>Cognome \ Denominazione</source>
        <translation>Nom \ Raison sociale</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Cod. Fisc.</source>
        <translation>Code Fisc.</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Dép.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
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
        <translation>Installation</translation>
    </message>
    <message>
        <source>Installazione Id</source>
        <translation>Id Installation</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Dép.</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Num. di stringhe</source>
        <translation>Nb. de chaînes</translation>
    </message>
    <message>
        <source>Potenza Nom.</source>
        <translation>Puiss. Nom.</translation>
    </message>
    <message>
        <source>Misure Modulo</source>
        <translation>Mesures Module</translation>
    </message>
    <message>
        <source>Misure Stringhe</source>
        <translation>Mesures Chaînes</translation>
    </message>
    <message>
        <source>Visualizza Grafico</source>
        <translation>Voir Graphique</translation>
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
    <name>ViewMeasures</name>
    <message>
        <source>Misure</source>
        <translation>Mesures</translation>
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
        <source>Rs</source>
        <translation>Rs</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Environnement</translation>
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
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Misura non leggibile.</source>
        <translation>Mesure illisible.</translation>
    </message>
</context>
</TS>
