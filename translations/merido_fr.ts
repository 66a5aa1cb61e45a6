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
    <name>ArchivePanel</name>
    <message>
        <source>Archivio Moduli</source>
        <translation>Archive Modules</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nouveau Module</translation>
    </message>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modifier Module</translation>
    </message>
    <message>
        <source>Modifica Marca</source>
        <translation>Modifier Marque</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Trova</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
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
    <name>DebugDataView</name>
    <message>
        <source>Misura Salvata.</source>
        <translation>Mesure enregistrée.</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Nome della misura già presente.</source>
        <translation>Nom de la mesure déjà présent.</translation>
    </message>
    <message>
        <source>Misura non salvata.</source>
        <translation>Mesure non enregistrée.</translation>
    </message>
    <message>
        <source>Cartella dei dati di debug non accessibile.</source>
        <translation>Dossier des données de débogage inaccessible.</translation>
    </message>
</context>
<context>
    <name>DeletePanel</name>
    <message>
        <source>Cancella Modulo / Modello</source>
        <translation>Supprimer Module / Modèle</translation>
    </message>
    <message>
        <source>Cancella Modello</source>
        <translation>Supprimer Modèle</translation>
    </message>
    <message>
        <source>Cancella Marca</source>
        <translation>Supprimer Marque</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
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
        <source>Numero di Modelli : </source>
        <translation>Nombre de Modèles : </translation>
    </message>
    <message>
        <source>Cancella Modulo...</source>
        <translation>Suppression du module...</translation>
    </message>
    <message>
        <source>Impossibile cancellare la marca.</source>
        <translation>Impossible de supprimer la marque.</translation>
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
    <name>DialogCopy</name>
    <message>
        <source>Apri</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Annuler...</translation>
    </message>
    <message>
        <source>Copia DataBase</source>
        <translation>Copie de la base de données</translation>
    </message>
    <message>
        <source>Terminato</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Disconnettere la chiavetta USB prima di scollegarla.</source>
        <translation>Déconnectez la clé USB avant de la retirer.</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Copier depuis...</translation>
    </message>
    <message>
        <source>Selezionare la sorgente</source>
        <translation>Sélectionnez la source</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Selezionare la destinazione</source>
        <translation>Sélectionnez la destination</translation>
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
    <name>DialogFileUpg</name>
    <message>
        <source>Elenco file UPG</source>
        <translation>Liste des fichiers UPG</translation>
    </message>
    <message>
        <source>Selezionare il file</source>
        <translation>Sélectionnez le fichier</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
    <name>DialogGateTest</name>
    <message>
        <source>Tensione di Gate da Impostare</source>
        <translation>Tension de gate à régler</translation>
    </message>
    <message>
        <source>Tensione di Gate inserita.</source>
        <translation>Tension de gate saisie.</translation>
    </message>
    <message>
        <source>Esecuzione comando...</source>
        <translation>Exécution de la commande...</translation>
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
    <name>DialogInfoSave</name>
    <message>
        <source>Salvataggio</source>
        <translation>Enregistrement</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
    <name>DialogSweepRun</name>
    <message>
        <source>Esecuzione comando User...</source>
        <translation>Exécution de la commande User...</translation>
    </message>
    <message>
        <source>Esecuzione comando Debug...</source>
        <translation>Exécution de la commande Debug...</translation>
    </message>
</context>
<context>
    <name>DialogSystem</name>
    <message>
        <source>Impostazione MERIDO</source>
        <translation>Réglages MERIDO</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Conferma data e ora</source>
        <translation>Confirmer date et heure</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Data/Ora</source>
        <translation>Date/Heure</translation>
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
        <source>Ambiente</source>
        <translation>Ambiante</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Auto (EN 60904-5)</source>
        <translation>Auto (EN 60904-5)</translation>
    </message>
    <message>
        <source>Manuale</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Rs-232 Serial Adapter</source>
        <translation>Adaptateur série RS-232</translation>
    </message>
    <message>
        <source>Bluetooth Adapter</source>
        <translation>Adaptateur Bluetooth</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Numero Seriale</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Versione SW</source>
        <translation>Version logiciel</translation>
    </message>
    <message>
        <source>Versione Power</source>
        <translation>Version Power</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Imposta data e ora</source>
        <translation>Régler date et heure</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Sens. Pyra</source>
        <translation>Sens. Pyra</translation>
    </message>
    <message>
        <source>Irraggiamento Minimo</source>
        <translation>Éclairement minimal</translation>
    </message>
    <message>
        <source>Unità Remota</source>
        <translation>Unité distante</translation>
    </message>
    <message>
        <source>Bluetooth Address (MAC)</source>
        <translation>Adresse Bluetooth (MAC)</translation>
    </message>
    <message>
        <source>Nome Dispositivo</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Memoria occupata</source>
        <translation>Mémoire occupée</translation>
    </message>
    <message>
        <source>Sens. Piranometro mV/(kW/m²)</source>
        <translation>Sens. pyranomètre mV/(kW/m²)</translation>
    </message>
    <message>
        <source>Sens. Piranometro</source>
        <translation>Sens. pyranomètre</translation>
    </message>
    <message>
        <source>Bluetooh MAC (formato AA:BB:CC:DD:EE:FF)</source>
        <translation>MAC Bluetooth (format AA:BB:CC:DD:EE:FF)</translation>
    </message>
    <message>
        <source>MAC deve essere formato da 48 bit.</source>
        <translation>La MAC doit compter 48 bits.</translation>
    </message>
    <message>
        <source>Bluetooth MAC</source>
        <translation>MAC Bluetooth</translation>
    </message>
    <message>
        <source>Nome Dispositivo Remoto</source>
        <translation>Nom de l&apos;appareil distant</translation>
    </message>
    <message>
        <source>Il nome non può essere nullo.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Nome troppo lungo.</source>
        <translation>Nom trop long.</translation>
    </message>
    <message>
        <source>Carattere non ammesso nel nome.</source>
        <translation>Caractère non admis dans le nom.</translation>
    </message>
    <message>
        <source>Bluetooth Nome Dispositivo Remoto</source>
        <translation>Bluetooth nom de l&apos;appareil distant</translation>
    </message>
    <message>
        <source>Temperatura Manuale (°C)</source>
        <translation>Température manuelle (°C)</translation>
    </message>
    <message>
        <source>Numero non valido.</source>
        <translation>Nombre non valide.</translation>
    </message>
    <message>
        <source>Temperatura manuale</source>
        <translation>Température manuelle</translation>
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
    <name>EditBrand</name>
    <message>
        <source>Modifica Marca</source>
        <translation>Modifier Marque</translation>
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
        <source>&lt;Nuova Marca&gt;</source>
        <translation>&lt;Nouvelle Marque&gt;</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Texte saisi non valide.</translation>
    </message>
    <message>
        <source>Marca Modulo</source>
        <translation>Marque du Module</translation>
    </message>
    <message>
        <source>Inserita nuova marca</source>
        <translation>Nouvelle marque ajoutée</translation>
    </message>
    <message>
        <source>Aggiornamento eseguito.</source>
        <translation>Mise à jour effectuée.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Erreur lors de l&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modifier Module</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Effectué avec succès.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Erreur lors de l&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>EditSelectedPanel</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modifier Module</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Effectué avec succès.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Erreur lors de l&apos;enregistrement.</translation>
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
    <name>FindPanel</name>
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
        <source>Pmax : </source>
        <translation>Pmax : </translation>
    </message>
    <message>
        <source>Pmax non può essere negativa : </source>
        <translation>Pmax ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Pmax Minima</source>
        <translation>Pmax Minimale</translation>
    </message>
    <message>
        <source>Pmax Minima non può essere negativa : </source>
        <translation>Pmax minimale ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Pmax minima è maggiore di Pmax massima</source>
        <translation>Pmax minimale est supérieure à Pmax maximale</translation>
    </message>
    <message>
        <source>Pmax Massima</source>
        <translation>Pmax Maximale</translation>
    </message>
    <message>
        <source>Pmax Massima non può essere negativa : </source>
        <translation>Pmax maximale ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Pmax Massima è minore di Pmax Minima.</source>
        <translation>Pmax maximale est inférieure à Pmax minimale.</translation>
    </message>
    <message>
        <source>Vmpp : </source>
        <translation>Vmpp : </translation>
    </message>
    <message>
        <source>Vmpp non può essere negativa : </source>
        <translation>Vmpp ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Vmpp Minima</source>
        <translation>Vmpp Minimale</translation>
    </message>
    <message>
        <source>Vmpp Minima non può essere negativa : </source>
        <translation>Vmpp minimale ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Vmpp Minima è maggiore di Vmpp Massima</source>
        <translation>Vmpp minimale est supérieure à Vmpp maximale</translation>
    </message>
    <message>
        <source>Vmpp Massima</source>
        <translation>Vmpp Maximale</translation>
    </message>
    <message>
        <source>Vmpp Massima non può essere negativa : </source>
        <translation>Vmpp maximale ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Vmpp Massima è minore di Vmpp Minima.</source>
        <translation>Vmpp maximale est inférieure à Vmpp minimale.</translation>
    </message>
    <message>
        <source>Impp : </source>
        <translation>Impp : </translation>
    </message>
    <message>
        <source>Impp non può essere negativa : </source>
        <translation>Impp ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Impp Minima</source>
        <translation>Impp Minimale</translation>
    </message>
    <message>
        <source>Minimum Impp</source>
        <translation>Impp Minimale</translation>
    </message>
    <message>
        <source>Impp Minima non può essere negativa : </source>
        <translation>Impp minimale ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Impp Minima è maggiore di Impp Massima.</source>
        <translation>Impp minimale est supérieure à Impp maximale.</translation>
    </message>
    <message>
        <source>Impp Massima</source>
        <translation>Impp Maximale</translation>
    </message>
    <message>
        <source>Impp Massima non può essere negativa : </source>
        <translation>Impp maximale ne peut pas être négative : </translation>
    </message>
    <message>
        <source>Impp Massima è minore di Impp Minima.</source>
        <translation>Impp maximale est inférieure à Impp minimale.</translation>
    </message>
    <message>
        <source>Ricerca Modulo</source>
        <translation>Recherche Module</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Modello trovato : </source>
        <translation>Modèles trouvés : </translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Texte saisi non valide.</translation>
    </message>
    <message>
        <source>Ricerca Modulo...</source>
        <translation>Recherche du module...</translation>
    </message>
    <message>
        <source>Cancella...</source>
        <translation>Annuler...</translation>
    </message>
    <message>
        <source>Nessun risultato trovato.</source>
        <translation>Aucun résultat trouvé.</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modèle</translation>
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
    <name>ListPanel</name>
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
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Lista Moduli</source>
        <translation>Liste des Modules</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
    <name>ModelForm</name>
    <message>
        <source>Modifica Modulo</source>
        <translation>Modifier Module</translation>
    </message>
    <message>
        <source>Pmax</source>
        <translation>Pmax</translation>
    </message>
    <message>
        <source>Pmax : </source>
        <translation>Pmax : </translation>
    </message>
    <message>
        <source>Temperatura Nominale della Cella - NOCT [°C]</source>
        <translation>Température nominale de la cellule - NOCT [°C]</translation>
    </message>
    <message>
        <source>NOCT [°C]</source>
        <translation>NOCT [°C]</translation>
    </message>
    <message>
        <source>NOCT : </source>
        <translation>NOCT : </translation>
    </message>
    <message>
        <source>Vmpp</source>
        <translation>Vmpp</translation>
    </message>
    <message>
        <source>Vmpp : </source>
        <translation>Vmpp : </translation>
    </message>
    <message>
        <source>Impp</source>
        <translation>Impp</translation>
    </message>
    <message>
        <source>Impp : </source>
        <translation>Impp : </translation>
    </message>
    <message>
        <source>Voc</source>
        <translation>Voc</translation>
    </message>
    <message>
        <source>Voc : </source>
        <translation>Voc : </translation>
    </message>
    <message>
        <source>Isc</source>
        <translation>Isc</translation>
    </message>
    <message>
        <source>Isc : </source>
        <translation>Isc : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Isc [%/°C]</source>
        <translation>Coefficient de température de Isc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Isc [%/°C]</source>
        <translation>Coefficient de température Isc [%/°C]</translation>
    </message>
    <message>
        <source>Alpha : </source>
        <translation>Alpha : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Voc [%/°C]</source>
        <translation>Coefficient de température de Voc [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Voc [%/°C]</source>
        <translation>Coefficient de température Voc [%/°C]</translation>
    </message>
    <message>
        <source>Beta : </source>
        <translation>Bêta : </translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura di Pmax [%/°C]</source>
        <translation>Coefficient de température de Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Coefficiente di Temperatura Pmax [%/°C]</source>
        <translation>Coefficient de température Pmax [%/°C]</translation>
    </message>
    <message>
        <source>Gamma : </source>
        <translation>Gamma : </translation>
    </message>
    <message>
        <source>Tolleranza Minima [%]</source>
        <translation>Tolérance Minimale [%]</translation>
    </message>
    <message>
        <source>Toll- : </source>
        <translation>Tol- : </translation>
    </message>
    <message>
        <source>Tolleranza Massima [%]</source>
        <translation>Tolérance Maximale [%]</translation>
    </message>
    <message>
        <source>Toll+ : </source>
        <translation>Tol+ : </translation>
    </message>
    <message>
        <source>Sconosciuto</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Monocristallino</source>
        <translation>Monocristallin</translation>
    </message>
    <message>
        <source>Policristallino</source>
        <translation>Polycristallin</translation>
    </message>
    <message>
        <source>Film Sottile</source>
        <translation>Couche Mince</translation>
    </message>
    <message>
        <source>Amorfo</source>
        <translation>Amorphe</translation>
    </message>
    <message>
        <source>MicroMorfo</source>
        <translation>Micromorphe</translation>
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
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Modifica Modello Modulo</source>
        <translation>Modifier le modèle du module</translation>
    </message>
    <message>
        <source>Testo inserito non valido.</source>
        <translation>Texte saisi non valide.</translation>
    </message>
    <message>
        <source>Troppo lungo.</source>
        <translation>Trop long.</translation>
    </message>
    <message>
        <source>Modello vuoto.</source>
        <translation>Modèle vide.</translation>
    </message>
    <message>
        <source>Modello Modulo</source>
        <translation>Modèle du Module</translation>
    </message>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nouveau Module</translation>
    </message>
</context>
<context>
    <name>NewPanel</name>
    <message>
        <source>Nuovo Modulo</source>
        <translation>Nouveau Module</translation>
    </message>
    <message>
        <source>Aggiornamento Modulo</source>
        <translation>Mise à jour du module</translation>
    </message>
    <message>
        <source>Eseguito con successo.</source>
        <translation>Effectué avec succès.</translation>
    </message>
    <message>
        <source>Errore nel salvataggio.</source>
        <translation>Erreur lors de l&apos;enregistrement.</translation>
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
Entreprises</translation>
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
    <name>ServiceTool</name>
    <message>
        <source>Excessive Voltage.</source>
        <translation>Tension excessive.</translation>
    </message>
    <message>
        <source>Eccessive Current.</source>
        <translation>Courant excessif.</translation>
    </message>
    <message>
        <source>Eccessive Power.</source>
        <translation>Puissance excessive.</translation>
    </message>
    <message>
        <source>Eccessive Energy.</source>
        <translation>Énergie excessive.</translation>
    </message>
    <message>
        <source>Reverse Polarity.</source>
        <translation>Polarité inversée.</translation>
    </message>
    <message>
        <source>Negative is Floating.</source>
        <translation>Le négatif est flottant.</translation>
    </message>
    <message>
        <source>Tensione Bassa.</source>
        <translation>Tension basse.</translation>
    </message>
    <message>
        <source>Corrente Bassa.</source>
        <translation>Courant bas.</translation>
    </message>
    <message>
        <source>Problem on access Serial Port.</source>
        <translation>Problème d&apos;accès au port série.</translation>
    </message>
    <message>
        <source>Power Device</source>
        <translation>Carte de puissance</translation>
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
<context>
    <name>UsbDialog</name>
    <message>
        <source>Connetti</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnetti</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Copia In...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Copia Da...</source>
        <translation>Copier depuis...</translation>
    </message>
    <message>
        <source>Aggiornamento</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>E&apos; connesso</source>
        <translation>Elle est connectée</translation>
    </message>
    <message>
        <source>E&apos; disconnesso</source>
        <translation>Elle est déconnectée</translation>
    </message>
    <message>
        <source>Usb Device</source>
        <translation>Périphérique USB</translation>
    </message>
    <message>
        <source>Inserisci Usb Device.</source>
        <translation>Insérez le périphérique USB.</translation>
    </message>
    <message>
        <source>Connessione...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Disconnessione...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Aggiornamento MERIDO...</source>
        <translation>Mise à jour de MERIDO...</translation>
    </message>
    <message>
        <source>MERIDO Aggiornamento</source>
        <translation>Mise à jour MERIDO</translation>
    </message>
    <message>
        <source>Riavviare MERIDO</source>
        <translation>Redémarrez MERIDO</translation>
    </message>
    <message>
        <source>Firmware della scheda di potenza non aggiornato.</source>
        <translation>Le firmware de la carte de puissance n&apos;a pas été mis à jour.</translation>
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
