<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>OptionUmschalten</name>
    <message>
        <source>Eingestellt: Schließer<byte value="xd"/>Ändern in: Öffner?</source>
        <translation>Réglé : contact à fermeture<byte value="xd"/>Changer en : contact à ouverture ?</translation>
    </message>
    <message>
        <source>Eingestellt: Öffner<byte value="xd"/>Ändern in: Schließer ?</source>
        <translation>Réglé : contact à ouverture<byte value="xd"/>Changer en : contact à fermeture ?</translation>
    </message>
    <message>
        <source>Eingestellt: Programmierbar<byte value="xd"/>Ändern in:  Potentiometer ?</source>
        <translation>Réglé : par programmation<byte value="xd"/>Changer en : potentiomètre ?</translation>
    </message>
    <message>
        <source>Eingestellt: Potentiometer<byte value="xd"/>Ändern in:  Programmierbar ?</source>
        <translation>Réglé : potentiomètre<byte value="xd"/>Changer en : par programmation ?</translation>
    </message>
    <message>
        <source>Eingestellt: nicht gespeichert<byte value="xd"/>Ändern in:  gespeichert ?</source>
        <translation>Réglé : non mémorisé<byte value="xd"/>Changer en : mémorisé ?</translation>
    </message>
    <message>
        <source>Eingestellt: gespeichert<byte value="xd"/>Ändern in:  nicht gespeichert ?</source>
        <translation>Réglé : mémorisé<byte value="xd"/>Changer en : non mémorisé ?</translation>
    </message>
    <message>
        <source>Eingestellt: %1 schnell<byte value="xd"/>Ändern in:  %1 normal ?</source>
        <translation>Réglé : %1 rapide<byte value="xd"/>Changer en : %1 normal ?</translation>
    </message>
    <message>
        <source>Eingestellt: %1 normal<byte value="xd"/>Ändern in:  %1 schnell ?</source>
        <translation>Réglé : %1 normal<byte value="xd"/>Changer en : %1 rapide ?</translation>
    </message>
    <message>
        <source>Eingestellt: Kennlinie fallend<byte value="xd"/>Ändern in: Kennlinie steigend ?</source>
        <translation>Réglé : caractéristique décroissante<byte value="xd"/>Changer en : caractéristique croissante ?</translation>
    </message>
    <message>
        <source>Eingestellt: Kennlinie steigend<byte value="xd"/>Ändern in: Kennlinie fallend ?</source>
        <translation>Réglé : caractéristique croissante<byte value="xd"/>Changer en : caractéristique décroissante ?</translation>
    </message>
    <message>
        <source>Eingestellt: programmierbar<byte value="xd"/>Ändern in: Potentiometer ?</source>
        <translation>Réglé : par programmation<byte value="xd"/>Changer en : potentiomètre ?</translation>
    </message>
    <message>
        <source>Eingestellt: Potentiometer<byte value="xd"/>Ändern in: programmierbar ?</source>
        <translation>Réglé : potentiomètre<byte value="xd"/>Changer en : par programmation ?</translation>
    </message>
    <message>
        <source>Eingestellt: 4..20mA<byte value="xd"/>Ändern in: 0..20mA ?</source>
        <translation>Réglé : 4..20mA<byte value="xd"/>Changer en : 0..20mA ?</translation>
    </message>
    <message>
        <source>Eingestellt: 0..20mA<byte value="xd"/>Ändern in: 4..20mA ?</source>
        <translation>Réglé : 0..20mA<byte value="xd"/>Changer en : 4..20mA ?</translation>
    </message>
    <message>
        <source>Eingestellt: Temperaturkompensation Aus<byte value="xd"/>Ändern in:  Temperaturkompensation Ein ?</source>
        <translation>Réglé : compensation de température arrêt<byte value="xd"/>Changer en : compensation de température marche ?</translation>
    </message>
    <message>
        <source>Eingestellt: Temperaturkompensation Ein<byte value="xd"/>Ändern in:  Temperaturkompensation Aus ?</source>
        <translation>Réglé : compensation de température marche<byte value="xd"/>Changer en : compensation de température arrêt ?</translation>
    </message>
    <message>
        <source>Eingestellt: PWM-Ausgang<byte value="xd"/>Ändern in:  Schaltausgang ?</source>
        <translation>Réglé : sortie MLI<byte value="xd"/>Changer en : sortie de commande ?</translation>
    </message>
    <message>
        <source>Eingestellt: Hysterese normal<byte value="xd"/>Ändern in: Hysterese erweitert ?</source>
        <translation>Réglé : hystérésis normale<byte value="xd"/>Changer en : hystérésis étendue ?</translation>
    </message>
    <message>
        <source>Eingestellt: Hysterese erweitert<byte value="xd"/>Ändern in: Hysterese normal ?</source>
        <translation>Réglé : hystérésis étendue<byte value="xd"/>Changer en : hystérésis normale ?</translation>
    </message>
    <message>
        <source>Eingestellt: Ausgangsfrequenz hoch<byte value="xd"/>Ändern in: Ausgangsfrequenz niedrig ?</source>
        <translation>Réglé : fréquence de sortie haute<byte value="xd"/>Changer en : fréquence de sortie basse ?</translation>
    </message>
    <message>
        <source>Eingestellt: Ausgangsfrequenz niedrig<byte value="xd"/>Ändern in: Ausgangsfrequenz hoch ?</source>
        <translation>Réglé : fréquence de sortie basse<byte value="xd"/>Changer en : fréquence de sortie haute ?</translation>
    </message>
    <message>
        <source>Potentiometer Einstellfehler<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Erreur de réglage du potentiomètre<byte value="xd"/>Programmer le DUXO ?</translation>
    </message>
</context>
<context>
    <name>AufloesungMelden</name>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="223"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Schalt.Anfang:</source>
        <translation>Résolution dépassée !<byte value="xd"/>Nouveau début de la plage de commutation:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="230"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Schalt.Ende:</source>
        <translation>Résolution dépassée !<byte value="xd"/>Nouvelle fin de la plage de commutation:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="237"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Hysterese:</source>
        <translation>Résolution dépassée !<byte value="xd"/>Nouvelle hystérésis:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="243"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Erfassungsbereich:</source>
        <translation>Résolution dépassée !<byte value="xd"/>Nouvelle plage de détection:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="249"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neue Blindzone:</source>
        <translation>Résolution dépassée !<byte value="xd"/>Nouvelle zone aveugle:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="256"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Analog Anf.</source>
        <translation>Résolution dépassée !<byte value="xd"/>Nouveau début de la valeur analog.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="263"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Analog End.:</source>
        <translation>Résolution dépassée !<byte value="xd"/>Nouvelle fin de la valeur analog.:</translation>
    </message>
</context>
<context>
    <name>kvx::Twerteform</name>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="330"/>
        <location filename="../tools/Zbwerte.cpp" line="417"/>
        <source>Werte</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="331"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="336"/>
        <source>Bitte geben Sie Ihrer Daten in die entsprechenden Felder ein:</source>
        <translation>Veuillez entrer vos données dans les champs correspondants :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="337"/>
        <source>Firma :</source>
        <translation>Société :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="338"/>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="339"/>
        <source>Abt :</source>
        <translation>Service :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="340"/>
        <source>Straße :</source>
        <translation>Rue :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="341"/>
        <source>Ort :</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="342"/>
        <source>Hier können Sie eine kurze Beschreibung Ihrer Anwendung eingeben:</source>
        <translation>Vous pouvez entrer ici une courte description de votre application :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="343"/>
        <source>Werte ausdrucken</source>
        <translation>Imprimer les valeurs</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="344"/>
        <source>Zurück zum Hauptbildschirm</source>
        <translation>Retour à l´écran principal</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="345"/>
        <source>    Drucken    </source>
        <translation>    Imprimer    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="346"/>
        <source>    Zurück    </source>
        <translation>    Retour    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="69"/>
        <source>Anfang Schaltbereich</source>
        <translation>Début de la plage de commutation</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="70"/>
        <source>Ende Schaltbereich</source>
        <translation>Fin de la plage de commutation</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="71"/>
        <source>Blindzone</source>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="72"/>
        <source>Erfassungsbereich Ende</source>
        <translation>Fin de la plage de détection</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="73"/>
        <source>Schalthysterese</source>
        <translation>Hystérésis de commutation</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="74"/>
        <source>Mittelwert</source>
        <translation>Valeur moyenne</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="75"/>
        <source>Empfänger Dämpfung</source>
        <translation>Amortissement du récepteur</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="76"/>
        <source>Anfang Analogbereich</source>
        <translation>Début de la plage analogique</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="77"/>
        <source>Ende Analogbereich</source>
        <translation>Fin de la plage analogique</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="134"/>
        <source>Funktionsmaske</source>
        <translation>Masque de fonctions</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="142"/>
        <source>schnelle Schaltfrequenz</source>
        <translation>fréquence de commutation rapide</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="143"/>
        <source>normale Schaltfrequenz</source>
        <translation>fréquence de commutation normale</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="144"/>
        <source>Fallende  Kennlinie</source>
        <translation>Caractéristique descendante</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="145"/>
        <source>Steigende Kennlinie</source>
        <translation>Caractéristique ascendante</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="146"/>
        <source>Analog Kennlinie programmierbar</source>
        <translation>Caractéristique analogique programmable</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="147"/>
        <source>Analog Kennlinie einstellbar mit Poti</source>
        <translation>Caractéristique analogique réglable par potentiomètre</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="148"/>
        <source>Schaltzustand gespeichert</source>
        <translation>État de commutation mémorisé</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="149"/>
        <source>Schaltzustand nicht gespeichert</source>
        <translation>État de commutation non mémorisé</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="150"/>
        <source>Schaltpunkte programmierbar</source>
        <translation>Points de commutation programmables</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="151"/>
        <source>Schaltpunkte einstellbar mit Potis</source>
        <translation>Points de commutation réglables par potentiomètres</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="152"/>
        <source>Ausgangsfunktion : Schliesser</source>
        <translation>Fonction de sortie : Contact à fermeture</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="153"/>
        <source>Ausgangsfunktion : Öffner</source>
        <translation>Fonction de sortie : Contact à ouverture</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="155"/>
        <source>Nur Empfänger</source>
        <translation>Récepteur seul</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="156"/>
        <source>Sender/Empfänger</source>
        <translation>Émetteur/Récepteur</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="157"/>
        <source>Sensor gesperrt</source>
        <translation>DUXO bloqué</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="158"/>
        <source>Nur Sender</source>
        <translation>Émetteur seul</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="162"/>
        <source>Temp.Kompensation AN   </source>
        <translation>Compensation temp. MARCHE</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="163"/>
        <source>Temp.Kompensation AUS  </source>
        <translation>Compensation temp. ARRÊT </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="164"/>
        <source>Erweiterte Hysterese   </source>
        <translation>Hystérésis étendue     </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="165"/>
        <source>Normale Hysterese      </source>
        <translation>Hystérésis normale     </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="166"/>
        <source>Multiplex Anzahl : </source>
        <translation>Multiplex nombre : </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="167"/>
        <source>Multiplex Adresse : </source>
        <translation>Multiplex adresse : </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="169"/>
        <source>PWM-Ausgang</source>
        <translation>Sortie MLI</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="416"/>
        <source>KELVARO für Windows</source>
        <translation>KELVARO pour Windows</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Firma:</source>
        <translation>Société:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Abt:</source>
        <translation>Service:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Straße:</source>
        <translation>Rue:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>ORT:</source>
        <translation>VILLE:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="428"/>
        <source>Beschreibung der Anwendung :</source>
        <translation>Description de l´application :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="433"/>
        <source>DUXO / Sensortyp</source>
        <translation>DUXO / Type</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="433"/>
        <source>Gespeicherte Werte</source>
        <translation>Valeurs mémorisées</translation>
    </message>
</context>
<context>
    <name>ComOeffnen</name>
    <message>
        <location filename="../link/kvxRS232.cpp" line="66"/>
        <source>OPEN Error : %1 already open !</source>
        <translation>Erreur OPEN : %1 déjà ouvert !</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="69"/>
        <source>OPEN Error : %1 not ready !</source>
        <translation>Erreur OPEN : %1 pas prêt !</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="72"/>
        <source>OPEN Error : %1 is locked ! </source>
        <translation>Erreur OPEN : %1 est verrouillé ! </translation>
    </message>
</context>
<context>
    <name>DebugDateiOeffnen</name>
    <message>
        <location filename="../link/Zbdebug.cpp" line="105"/>
        <source>Open Error Debug File%1 : kvxdebug.txt</source>
        <translation>Erreur d´ouverture du fichier de débogage%1 : kvxdebug.txt</translation>
    </message>
</context>
<context>
    <name>DispError</name>
    <message>
        <location filename="../link/kvxLesen.cpp" line="125"/>
        <source>Prüfsummefehler</source>
        <translation>Erreur de total de contrôle</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="126"/>
        <source>Kommunikationsfehler PC-KELVARO</source>
        <translation>Erreur de communication PC-KELVARO</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="127"/>
        <source>Falscher Typ oder kein Sensor vorhanden</source>
        <translation>Type erroné ou absence de DUXO</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="128"/>
        <source>Sensor fehlt</source>
        <translation>DUXO introuvable</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="129"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Synchroniser le DUXO et l´interface</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="328"/>
        <source>Send: </source>
        <translation>Envoyé: </translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="330"/>
        <source>Empf: </source>
        <translation>Reçu: </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="33"/>
        <location filename="../platform/HelpViewer.cpp" line="134"/>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="172"/>
        <source>Die Hilfedatei %1 wurde nicht gefunden.</source>
        <translation>Le fichier d´aide %1 est introuvable.</translation>
    </message>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="183"/>
        <source>Die Hilfedatei %1 enthält kein Thema %2.</source>
        <translation>Le fichier d´aide %1 ne contient pas de rubrique %2.</translation>
    </message>
</context>
<context>
    <name>IniLesen</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="75"/>
        <source>Neuigkeiten und Hilfe zu Ultraschall Sensoren<byte value="xd"/>finden Sie unter : </source>
        <translation>Nouveautés et aide sur les capteurs à ultrasons DUXO<byte value="xd"/>à l´adresse : </translation>
    </message>
</context>
<context>
    <name>IniSchreiben</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="151"/>
        <source>Open Error Write%1 : KVX.INI</source>
        <translation>Open Error Write%1 : KVX.INI</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="152"/>
        <source>Write Error %1 : KVX.INI</source>
        <translation>Write Error %1 : KVX.INI</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="153"/>
        <source>Close Error Write %1 : KVX.INI</source>
        <translation>Close Error Write %1 : KVX.INI</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="230"/>
        <source>Die Einstellungsdatei %1 konnte beim Programmstart nicht gelesen werden.<byte value="xd"/>Sie wird nicht überschrieben, die Einstellungen werden nicht gespeichert.</source>
        <translation>Le fichier de configuration %1 n´a pas pu être lu au démarrage du programme.<byte value="xd"/>Il ne sera pas écrasé, les paramètres ne seront pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>LeseDUXOSensorTyp</name>
    <message>
        <location filename="../link/kvxLesen.cpp" line="542"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Synchroniser le DUXO et l´interface</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="567"/>
        <source>On-Line ??</source>
        <translation>On-Line ??</translation>
    </message>
</context>
<context>
    <name>NotHalt</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="266"/>
        <source>Register Error ! Command:%1-%2</source>
        <translation>Erreur de registre ! Commande:%1-%2</translation>
    </message>
    <message>
        <location filename="../link/kvxwrite.cpp" line="270"/>
        <source>Emergency Stop</source>
        <translation>Arrêt d´urgence</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="231"/>
        <source>Kontrolle</source>
        <translation>Contrôle</translation>
    </message>
</context>
<context>
    <name>RegisterSchreiben</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="451"/>
        <source>Wert wird programmiert !</source>
        <translation>Programmation de la valeur !</translation>
    </message>
</context>
<context>
    <name>RegisterSenden</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="536"/>
        <source>Prüfsummefehler&lt;%1&gt;</source>
        <translation>Erreur de total de contrôle&lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>ResetDatenLesenAlt</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="292"/>
        <source>Read RESALT.TMP: falsche Kennung</source>
        <translation>Read RESALT.TMP: identifiant erroné</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="293"/>
        <source>Open Error Read %1 : RESALT.TMP</source>
        <translation>Open Error Read %1 : RESALT.TMP</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="294"/>
        <source>Read Error %1 : RESALT.TMP</source>
        <translation>Read Error %1 : RESALT.TMP</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="314"/>
        <source>RESALT.TMP enthält die Reset-Daten eines anderen Sensors (Familie %1, Bereich %2).<byte value="xd"/>Der Anfangszustand wird nicht wiederhergestellt.</source>
        <translation>RESALT.TMP contient les données de réinitialisation d´un autre DUXO (famille %1, plage %2).<byte value="xd"/>L´état initial n´est pas restauré.</translation>
    </message>
</context>
<context>
    <name>ResetDatenLesenNeu</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="307"/>
        <source>Read RESNEU.TMP: falsche Kennung</source>
        <translation>Read RESNEU.TMP: identifiant erroné</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="308"/>
        <source>Open Error Read%1 : RESNEU.TMP</source>
        <translation>Open Error Read%1 : RESNEU.TMP</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="309"/>
        <source>Read Error %1 : RESNEU.TMP</source>
        <translation>Read Error %1 : RESNEU.TMP</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="332"/>
        <source>RESNEU.TMP enthält die Reset-Daten eines anderen Sensors (Familie %1, Bereich %2).<byte value="xd"/>Der Anfangszustand wird nicht wiederhergestellt.</source>
        <translation>RESNEU.TMP contient les données de réinitialisation d´un autre DUXO (famille %1, plage %2).<byte value="xd"/>L´état initial n´est pas restauré.</translation>
    </message>
</context>
<context>
    <name>ResetDatenSchreibenAlt</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="286"/>
        <source>Write RESALT.TMP: falsche Kennung</source>
        <translation>Write RESALT.TMP: identifiant erroné</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="288"/>
        <source>Open Error Write%1 : RESALT.TMP</source>
        <translation>Open Error Write%1 : RESALT.TMP</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="289"/>
        <source>Write Error %1 : RESALT.TMP</source>
        <translation>Write Error %1 : RESALT.TMP</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="290"/>
        <source>Close Error Write %1 : RESALT.TMP</source>
        <translation>Close Error Write %1 : RESALT.TMP</translation>
    </message>
</context>
<context>
    <name>ResetDatenSchreibenNeu</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="301"/>
        <source>Write RESNEU.TMP: falsche Kennung</source>
        <translation>Write RESNEU.TMP: identifiant erroné</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="303"/>
        <source>Open Error Write%1 : RESNEU.TMP</source>
        <translation>Open Error Write%1 : RESNEU.TMP</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="304"/>
        <source>Write Error %1 : RESNEU.TMP</source>
        <translation>Write Error %1 : RESNEU.TMP</translation>
    </message>
    <message>
        <location filename="../link/kvxDatei.cpp" line="305"/>
        <source>Close Error Write %1 : RESNEU.TMP</source>
        <translation>Close Error Write %1 : RESNEU.TMP</translation>
    </message>
</context>
<context>
    <name>TEF4Programmieren</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="561"/>
        <source>Kontrolle</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <location filename="../link/kvxwrite.cpp" line="569"/>
        <source>Fehler:TE/F4<byte value="xd"/>Wert wurde nicht programmiert!</source>
        <translation>Erreur:TE/F4<byte value="xd"/>La valeur n´a pas été programmée!</translation>
    </message>
</context>
<context>
    <name>TexteSetzen</name>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="30"/>
        <source>Ein</source>
        <comment>sbMeEin</comment>
        <translation>Marche</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="31"/>
        <source>Ein</source>
        <comment>MTempEin</comment>
        <translation>Marche</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="32"/>
        <source>Aus</source>
        <comment>SbMeAus</comment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="33"/>
        <source>Aus</source>
        <comment>MTempAus</comment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="34"/>
        <source>Datei</source>
        <comment>M_DA</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="35"/>
        <source>Datensatz öffnen</source>
        <comment>MDopen</comment>
        <translation>Ouvrir un jeu de données</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="36"/>
        <source>Datensatz speichern</source>
        <comment>MDstore</comment>
        <translation>Enregistrer le jeu de données</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="37"/>
        <source>Drucken</source>
        <comment>Mdruck</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="38"/>
        <source>Drucker einrichten</source>
        <comment>MdruckSetup</comment>
        <translation>Configuration de l´imprimante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="39"/>
        <source>Beenden</source>
        <comment>Mende</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="40"/>
        <source>Bearbeiten</source>
        <comment>M_BE</comment>
        <translation>Edition</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="41"/>
        <source>Rückgängig auf Anfangszustand</source>
        <comment>Mrueck</comment>
        <translation>Annuler jusqu´à l´état initial</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="42"/>
        <source>Rückgängig; Letzter Befehl</source>
        <comment>Mundo</comment>
        <translation>Annuler; dernière commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="43"/>
        <source>Sensor neu auslesen</source>
        <comment>MBlesen</comment>
        <translation>Lire à nouveau le DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="44"/>
        <source>Sensor mit Interface verbinden</source>
        <comment>Minterface</comment>
        <translation>Relier le DUXO à l´interface</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="45"/>
        <source>Sensor mit SPS verbinden</source>
        <comment>Msps</comment>
        <translation>Relier le DUXO à l´API</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="46"/>
        <source>Keine Warnung beim Programmieren</source>
        <comment>MStill</comment>
        <translation>Aucun avertissement à la programmation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="47"/>
        <source>Warnung beim Programmieren</source>
        <comment>MWarnung</comment>
        <translation>Avertissement à la programmation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="48"/>
        <source>Optionen</source>
        <comment>MOption</comment>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="49"/>
        <source>Autostart Aus</source>
        <comment>MAutoStart</comment>
        <translation>Démarrage auto Arrêt</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="50"/>
        <source>Auswertung</source>
        <comment>MMath</comment>
        <translation>Evaluation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="51"/>
        <source>Ansicht</source>
        <comment>M_AN</comment>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="52"/>
        <source>Tabelle</source>
        <comment>Mtabelle</comment>
        <translation>Tableau</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="53"/>
        <source>Standard Bildschirm</source>
        <comment>M480crt</comment>
        <translation>Écran standard</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="54"/>
        <source>Maximale Größe</source>
        <comment>MmaxCRT</comment>
        <translation>Taille maximale</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="55"/>
        <source>Große Anzeige</source>
        <comment>MBig</comment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="56"/>
        <source>Schaltausgang</source>
        <comment>M_SA</comment>
        <translation>Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="57"/>
        <source>Schaltausgang</source>
        <comment>MPWMAus</comment>
        <translation>Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="58"/>
        <source>Schaltausgang</source>
        <comment>M_T49</comment>
        <translation>Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="59"/>
        <source>Anfang Schaltbereich</source>
        <comment>ManSchalt</comment>
        <translation>Début de la plage de commutation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="60"/>
        <source>Ende Schaltbereich</source>
        <comment>MendSchalt</comment>
        <translation>Fin de la plage de commutation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="61"/>
        <source>Hysterese</source>
        <comment>MHyWert</comment>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="62"/>
        <source>Hysterese</source>
        <comment>MHySet</comment>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="63"/>
        <source>Ausgangsfunktion</source>
        <comment>MSaus</comment>
        <translation>Fonction de sortie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="64"/>
        <source>Schließer</source>
        <comment>Mschliesser</comment>
        <translation>Contact à fermeture</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="65"/>
        <source>Schließer</source>
        <comment>M_ASS</comment>
        <translation>Contact à fermeture</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="66"/>
        <source>Öffner</source>
        <comment>moeffner</comment>
        <translation>Contact à ouverture</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="67"/>
        <source>Öffner</source>
        <comment>M_ASOE</comment>
        <translation>Contact à ouverture</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="68"/>
        <source>Einstellung</source>
        <comment>MSein</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="69"/>
        <source>Einstellung</source>
        <comment>M_EI</comment>
        <translation>Paramétrage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="70"/>
        <source>Einstellung</source>
        <comment>MAein</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="71"/>
        <source>Einstellung</source>
        <comment>MPein</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="72"/>
        <source>Potentiometer</source>
        <comment>MSpoti</comment>
        <translation>Potentiomètre</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="73"/>
        <source>Potentiometer</source>
        <comment>MApoti</comment>
        <translation>Potentiomètre</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="74"/>
        <source>Potentiometer</source>
        <comment>MPpoti</comment>
        <translation>Potentiomètre</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="75"/>
        <source>Programmierbar</source>
        <comment>MSprog</comment>
        <translation>Par programmation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="76"/>
        <source>Programmierbar</source>
        <comment>MPprog</comment>
        <translation>Par programmation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="77"/>
        <source>Ausgangszustand</source>
        <comment>MSzustand</comment>
        <translation>État de sortie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="78"/>
        <source>gespeichert</source>
        <comment>Mlatched</comment>
        <translation>mémorisé</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="79"/>
        <source>nicht gespeichert</source>
        <comment>MnotLatched</comment>
        <translation>non mémorisé</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="80"/>
        <source>Blindzone</source>
        <comment>Mblind</comment>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="81"/>
        <source>Erfassungsbereich</source>
        <comment>Merfass</comment>
        <translation>Plage de détection</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="82"/>
        <source>Mittelwert</source>
        <comment>Mmittel</comment>
        <translation>Valeur moyenne</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="83"/>
        <source>Dämpfung</source>
        <comment>Mdaempfung</comment>
        <translation>Amortissement</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="84"/>
        <source>normal</source>
        <comment>MHynormal</comment>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="85"/>
        <source>normal</source>
        <comment>MFrqNormal</comment>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="86"/>
        <source>erweitert</source>
        <comment>MHyErweitert</comment>
        <translation>étendue</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="87"/>
        <source>Temperaturkompensation</source>
        <comment>MTemp</comment>
        <translation>Compensation de température</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="88"/>
        <source>Schaltfrequenz</source>
        <comment>MFrq</comment>
        <translation>Fréquence de commutation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="89"/>
        <source>schnell</source>
        <comment>MFrqSchnell</comment>
        <translation>rapide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="90"/>
        <source>Funktionsmodus</source>
        <comment>Mmode</comment>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="91"/>
        <source>Sender/Empfänger</source>
        <comment>MtxRx</comment>
        <translation>Émetteur/Récepteur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="92"/>
        <source>Nur Sender</source>
        <comment>MTx</comment>
        <translation>Émetteur seul</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="93"/>
        <source>Nur Empfänger</source>
        <comment>MRx</comment>
        <translation>Récepteur seul</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="94"/>
        <source>Sensor gesperrt</source>
        <comment>Mlocked</comment>
        <translation>DUXO bloqué</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="95"/>
        <source>Füllstands Software</source>
        <comment>Mfuell</comment>
        <translation>Logiciel de niveau</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="96"/>
        <source>Ausgangsfrequenz</source>
        <comment>MFout</comment>
        <translation>Output Frequency</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="97"/>
        <source>niedrig</source>
        <comment>MFoutLangsam</comment>
        <translation>low</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="98"/>
        <source>hoch</source>
        <comment>MFoutSchnell</comment>
        <translation>high</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="99"/>
        <source>Multiplex</source>
        <comment>mMultiplex</comment>
        <translation>Multiplex</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="100"/>
        <source>Analogausgang</source>
        <comment>M_AA</comment>
        <translation>Sortie analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="101"/>
        <source>Anfang Analogwert</source>
        <comment>ManAnalog</comment>
        <translation>Début de la valeur analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="102"/>
        <source>Ende Analogwert</source>
        <comment>MendAnalog</comment>
        <translation>Fin de la valeur analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="103"/>
        <source>Kennlinie</source>
        <comment>Mkenn</comment>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="104"/>
        <source>Kennlinie</source>
        <comment>MPkenn</comment>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="105"/>
        <source>steigend</source>
        <comment>Msteigend</comment>
        <translation>croissante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="106"/>
        <source>steigend</source>
        <comment>MPsteigend</comment>
        <translation>croissante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="107"/>
        <source>fallend</source>
        <comment>Mfallend</comment>
        <translation>décroissante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="108"/>
        <source>fallend</source>
        <comment>MPfallend</comment>
        <translation>décroissante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="109"/>
        <source>programmierbar</source>
        <comment>MAprog</comment>
        <translation>par programmation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="110"/>
        <source>Strombereich</source>
        <comment>Mstrom</comment>
        <translation>Plage de courant</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="111"/>
        <source>0..20mA</source>
        <comment>Mnull</comment>
        <translation>0..20mA</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="112"/>
        <source>4..20mA</source>
        <comment>Mvier</comment>
        <translation>4..20mA</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="113"/>
        <source>PWM-Ausgang</source>
        <comment>M_P_W</comment>
        <translation>Sortie MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="114"/>
        <source>Anfang PWM Wert</source>
        <comment>MAnfPWM</comment>
        <translation>Début de la valeur MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="115"/>
        <source>Ende PWM Wert</source>
        <comment>MEndPWM</comment>
        <translation>Fin de la valeur MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="116"/>
        <source>Min. PWM</source>
        <comment>MMinPWM</comment>
        <translation>MLI min.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="117"/>
        <source>Max. PWM</source>
        <comment>MMaxPWM</comment>
        <translation>MLI max.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="118"/>
        <source>Frequenz</source>
        <comment>MPWMfrq</comment>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="119"/>
        <source>min%</source>
        <comment>MminPro</comment>
        <translation>min %</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="120"/>
        <source>max%</source>
        <comment>MMaxPro</comment>
        <translation>max %</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="121"/>
        <source>PWM-Bereich</source>
        <comment>MPWMBereich</comment>
        <translation>Plage MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="122"/>
        <source>Default</source>
        <comment>MPWMdefault</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="123"/>
        <source>User</source>
        <comment>MPWMuser</comment>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="124"/>
        <source>Potiabgleich</source>
        <comment>pMPWMPoti</comment>
        <translation>Calibrage des potentiomètres</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="125"/>
        <source>Vollmeldung Smax</source>
        <comment>M_Smax</comment>
        <translation>Signal plein Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="126"/>
        <source>Vollmeldung Smax</source>
        <comment>M_Pmax</comment>
        <translation>Signal plein Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="127"/>
        <source>Leermeldung Smin</source>
        <comment>M_Smin</comment>
        <translation>Signal vide Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="128"/>
        <source>Leermeldung Smin</source>
        <comment>M_Pmin</comment>
        <translation>Signal vide Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="129"/>
        <source>Hysterese für Smax</source>
        <comment>M_Hmax</comment>
        <translation>Hystérésis pour Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="130"/>
        <source>Hysterese für Smin</source>
        <comment>M_Hmin</comment>
        <translation>Hystérésis pour Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="131"/>
        <source>Mittelwert Standard</source>
        <comment>M_MStd</comment>
        <translation>Valeur moyenne standard</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="132"/>
        <source>Mittelwert Reduziert</source>
        <comment>M_MRed</comment>
        <translation>Valeur moyenne réduite</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="133"/>
        <source>Wert</source>
        <comment>M_RedWert</comment>
        <translation>Valeur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="134"/>
        <source>Bereich</source>
        <comment>M_RedBereich</comment>
        <translation>Plage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="135"/>
        <source>Lernfreigabe</source>
        <comment>M_Par</comment>
        <translation>Validation de l´apprentissage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="136"/>
        <source>gesperrt</source>
        <comment>M_Pdis</comment>
        <translation>bloqué</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="137"/>
        <source>Anzahl der Messungen</source>
        <comment>M_Panz</comment>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="138"/>
        <source>Ausgang Smin</source>
        <comment>M_ASmin</comment>
        <translation>Sortie Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="139"/>
        <source>Hilfe</source>
        <comment>M_HI</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="140"/>
        <source>KELVARO</source>
        <comment>Mhelp</comment>
        <translation>KELVARO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="141"/>
        <source>Kontakt zu Harnwick</source>
        <comment>Mkontakt</comment>
        <translation>Contact Harnwick</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="142"/>
        <source>Info</source>
        <comment>Minfo</comment>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="145"/>
        <source>Anfang Schaltbereich</source>
        <comment>SAlabel</comment>
        <translation>Début de commutation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="146"/>
        <source>Ende Schaltbereich</source>
        <comment>SElabel</comment>
        <translation>Fin de commutation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="147"/>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="148"/>
        <source>  Ausgangsfunktion  </source>
        <comment>AusgangGroup</comment>
        <translation>  Fonction de sortie  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="149"/>
        <source>  Schließer</source>
        <comment>AusgangGroup item 0</comment>
        <translation>  Contact à fermeture</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="150"/>
        <source>  Öffner</source>
        <comment>AusgangGroup item 1</comment>
        <translation>  Contact à ouverture</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="151"/>
        <source>  Einstellung  </source>
        <comment>EinstGroup</comment>
        <translation>  Réglage  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="152"/>
        <source>  Einstellung  </source>
        <comment>AnalogEinGroup</comment>
        <translation>  Réglage  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="153"/>
        <source>  Einstellung  </source>
        <comment>EinBox</comment>
        <translation>  Réglage  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="154"/>
        <source>  Potentiometer</source>
        <comment>EinstGroup item 0</comment>
        <translation>  Potentiomètre</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="155"/>
        <source>  Potentiometer</source>
        <comment>AnalogEinGroup item 0</comment>
        <translation>  Potentiomètre</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="156"/>
        <source>  Potentiometer</source>
        <comment>PEinGroup item 0</comment>
        <translation>  Potentiomètre</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="157"/>
        <source>  Programmierbar</source>
        <comment>EinstGroup item 1</comment>
        <translation>  Par programmation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="158"/>
        <source>  Ausgangszustand  </source>
        <comment>ZustandGroup</comment>
        <translation>  État de sortie  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="159"/>
        <source>  gespeichert</source>
        <comment>ZustandGroup item 0</comment>
        <translation>  mémorisé</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="160"/>
        <source>  nicht gespeichert</source>
        <comment>ZustandGroup item 1</comment>
        <translation>  non mémorisé</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="161"/>
        <source>Blindzone</source>
        <comment>BZlabel</comment>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="162"/>
        <source>Erfassungsbereich</source>
        <comment>EBlabel</comment>
        <translation>Plage de détection</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="163"/>
        <source>Mittelwert</source>
        <comment>MWlabel</comment>
        <translation>Valeur moyenne</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="164"/>
        <source>Mittelwert Reduziert</source>
        <comment>MWRedLabel</comment>
        <translation>Valeur moyenne réduite</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="165"/>
        <source>Mittelwert Reduziert Bereich</source>
        <comment>MWBerLabel</comment>
        <translation>Plage de valeur moyenne réduite</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="166"/>
        <source>Dämpfung</source>
        <comment>VSlabel</comment>
        <translation>Amortissement</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="167"/>
        <source>  Hysterese  </source>
        <comment>HYEgroup</comment>
        <translation>  Hystérésis  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="168"/>
        <source>  normal</source>
        <comment>HYEgroup item 0</comment>
        <translation>  normal</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="169"/>
        <source>  normal</source>
        <comment>FRQGroup item 0</comment>
        <translation>  normal</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="170"/>
        <source>  erweitert</source>
        <comment>HYEgroup item 1</comment>
        <translation>  étendue</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="171"/>
        <source>  Temperaturkompensation  </source>
        <comment>TEMPgroup</comment>
        <translation>  Compensation de température  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="172"/>
        <source>  Ein</source>
        <comment>TEMPgroup item 0</comment>
        <translation>  Marche</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="173"/>
        <source>  Aus</source>
        <comment>TEMPgroup item 1</comment>
        <translation>  Arrêt</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="174"/>
        <source>  Schaltfrequenz  </source>
        <comment>FRQGroup</comment>
        <translation>  Fréquence de commutation  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="175"/>
        <source>  schnell</source>
        <comment>FRQGroup item 1</comment>
        <translation>  rapide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="176"/>
        <source> Ausgangsfrequenz </source>
        <comment>FOutGroup</comment>
        <translation> Output Frequency </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="177"/>
        <source>  niedrig</source>
        <comment>FOutGroup item 0</comment>
        <translation>  low</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="178"/>
        <source>  hoch</source>
        <comment>FOutGroup item 1</comment>
        <translation>  high</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="179"/>
        <source>Anfang Analogwert</source>
        <comment>AAlabel</comment>
        <translation>Début de la valeur analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="180"/>
        <source>Ende Analogwert</source>
        <comment>AElabel</comment>
        <translation>Fin de la valeur analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="181"/>
        <source>  Kennlinie  </source>
        <comment>KennGroup</comment>
        <translation>  Caractéristique  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="182"/>
        <source>  steigend</source>
        <comment>KennGroup item 0</comment>
        <translation>  croissante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="183"/>
        <source>  steigend</source>
        <comment>PKennGroup item 0</comment>
        <translation>  croissante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="184"/>
        <source>  fallend</source>
        <comment>KennGroup item 1</comment>
        <translation>  décroissante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="185"/>
        <source>  fallend</source>
        <comment>PKennGroup item 1</comment>
        <translation>  décroissante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="186"/>
        <source>  programmierbar</source>
        <comment>AnalogEinGroup item 1</comment>
        <translation>  par programmation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="187"/>
        <source>  programmierbar</source>
        <comment>PEinGroup item 1</comment>
        <translation>  par programmation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="188"/>
        <source>  Strombereich  </source>
        <comment>StromGroup</comment>
        <translation>  Plage de courant  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="189"/>
        <source>  0..20mA</source>
        <comment>StromGroup item 0</comment>
        <translation>  0..20mA</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="190"/>
        <source>  4..20mA</source>
        <comment>StromGroup item 1</comment>
        <translation>  4..20mA</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="191"/>
        <source>  Schaltausgang  </source>
        <comment>SchaltBox</comment>
        <translation>  Sortie de commande  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="192"/>
        <source>  Analogausgang  </source>
        <comment>AnalogBox</comment>
        <translation>  Sortie analogique  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="193"/>
        <source>  PWM-Ausgang  </source>
        <comment>PWMBox</comment>
        <translation>  Sortie MLI  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="194"/>
        <source>Min. PWM</source>
        <comment>MinPlabel</comment>
        <translation>MLI min.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="195"/>
        <source>Max. PWM</source>
        <comment>MaxPlabel</comment>
        <translation>MLI max.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="196"/>
        <source>Anfang PWM Wert</source>
        <comment>anfPlabel</comment>
        <translation>Début de la valeur MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="197"/>
        <source>Ende PWM Wert</source>
        <comment>endPlabel</comment>
        <translation>Fin de la valeur MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="198"/>
        <source>Frequenz</source>
        <comment>frqPlabel</comment>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="199"/>
        <source>min%</source>
        <comment>minProLabel</comment>
        <translation>min %</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="200"/>
        <source>max%</source>
        <comment>maxProLabel</comment>
        <translation>max %</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="201"/>
        <source>Kennlinie</source>
        <comment>PKennGroup</comment>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="202"/>
        <source>Einstellung</source>
        <comment>PEinGroup</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="203"/>
        <source>PWM-Bereich</source>
        <comment>pBereichGroup</comment>
        <translation>Plage MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="204"/>
        <source>  Default</source>
        <comment>pBereichGroup item 0</comment>
        <translation>  Par défaut</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="205"/>
        <source>  User</source>
        <comment>pBereichGroup item 1</comment>
        <translation>  Utilisateur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="206"/>
        <source>Hysterese für Smin</source>
        <comment>HY2label</comment>
        <translation>Hystérésis pour Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="207"/>
        <source> Lernfreigabe </source>
        <comment>TeachGroupe</comment>
        <translation> Apprentissage </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="208"/>
        <source>  Leer Smin</source>
        <comment>TeachGroupe item 0</comment>
        <translation>  Vide Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="209"/>
        <source>  Voll Smax</source>
        <comment>TeachGroupe item 1</comment>
        <translation>  Plein Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="210"/>
        <source>  gesperrt</source>
        <comment>TeachGroupe item 2</comment>
        <translation>  bloqué</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="213"/>
        <source>Interface an COM1</source>
        <comment>kCOM1</comment>
        <translation>Interface sur COM1</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="214"/>
        <source>Interface an COM2</source>
        <comment>kCom2</comment>
        <translation>Interface sur COM2</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="215"/>
        <source>Kein Interface angeschlossen.</source>
        <comment>kDemo</comment>
        <translation>Pas d´interface raccordée.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="216"/>
        <source>Automatische Erkennung</source>
        <comment>kAuto</comment>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="217"/>
        <source>Varno 2</source>
        <comment>DemoWahl tab 0</comment>
        <translation>Série Varno 2</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="218"/>
        <source>Varno 3</source>
        <comment>DemoWahl tab 1</comment>
        <translation>Série Varno 3</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="219"/>
        <source>Varno M18</source>
        <comment>DemoWahl tab 2</comment>
        <translation>Série Varno M18</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="220"/>
        <source> 6 .. 30cm  / Schaltausgang</source>
        <comment>DL7400</comment>
        <translation> 6 à 30 cm  / Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="221"/>
        <source>20 .. 130cm / Schaltausgang</source>
        <comment>DL7200</comment>
        <translation>20 à 130 cm / Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="222"/>
        <source>40 .. 300cm / Schaltausgang</source>
        <comment>DL7120</comment>
        <translation>40 à 300 cm / Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="223"/>
        <source>60 .. 600cm / Schaltausgang</source>
        <comment>DL780</comment>
        <translation>60 à 600 cm / Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="224"/>
        <source> 6 .. 30cm  / Schalt- und Analogausgang</source>
        <comment>DL8400</comment>
        <translation> 6 à 30 cm  / Sortie de commande et analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="225"/>
        <source>20 .. 130cm / Schalt- und Analogausgang</source>
        <comment>DL8200</comment>
        <translation>20 à 130 cm / Sortie de commande et analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="226"/>
        <source>40 .. 300cm / Schalt- und Analogausgang</source>
        <comment>DL8120</comment>
        <translation>40 à 300 cm / Sortie de commande et analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="227"/>
        <source>60 .. 600cm / Schalt- und Analogausgang</source>
        <comment>DL880</comment>
        <translation>60 à 600 cm / Sortie de commande et analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="228"/>
        <source> 1 .. 10 m  / Schalt- und Analogausgang</source>
        <comment>DL860</comment>
        <translation> 1 à 10 m  / Sortie de commande et analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="229"/>
        <source> 5 .. 30cm  / Schaltausgang</source>
        <comment>DK400S</comment>
        <translation> 5 à 30 cm  / Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="230"/>
        <source>15 .. 100cm / Schaltausgang</source>
        <comment>DK200S</comment>
        <translation>15 à 100 cm / Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="231"/>
        <source> 5 .. 30cm  / Analogausgang</source>
        <comment>DK400A</comment>
        <translation> 5 à 30 cm  / Sortie analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="232"/>
        <source>15 .. 100cm / Analogausgang</source>
        <comment>DK200A</comment>
        <translation>15 à 100 cm / Sortie analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="233"/>
        <source> 5 .. 30cm  / Frequenzausgang</source>
        <comment>DK400F</comment>
        <translation> 5 à 30 cm  / Sortie fréquence</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="234"/>
        <source>15 .. 100cm / Frequenzausgang</source>
        <comment>DK200F</comment>
        <translation>15 à 100 cm / Sortie fréquence</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="235"/>
        <source> 5 .. 30cm / PWM-Ausgang</source>
        <comment>DK400P</comment>
        <translation> 5 à 30 cm / Sortie MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="236"/>
        <source>15 .. 100cm / PWM-Ausgang</source>
        <comment>DK200P</comment>
        <translation>15 à 100 cm / Sortie MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="239"/>
        <source>Messen Ein</source>
        <comment>sbMeEin hint</comment>
        <translation>Mesure Marche</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="240"/>
        <source>Messen Aus</source>
        <comment>SbMeAus hint</comment>
        <translation>Mesure Arrêt</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="241"/>
        <source>Datei mit Sensor Daten öffnen</source>
        <comment>sbOpen hint</comment>
        <translation>Ouvrir le fichier avec les données DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="242"/>
        <source>Datei mit Sensor Daten speichern</source>
        <comment>sbSave hint</comment>
        <translation>Enregistrer le fichier avec les données DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="243"/>
        <source>Sensor Daten ausdrucken</source>
        <comment>sbPrint hint</comment>
        <translation>Imprimer les données DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="244"/>
        <source>Sensor neu auslesen</source>
        <comment>sbIn hint</comment>
        <translation>Lire à nouveau le DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="245"/>
        <source>Aktuelle Werte des Sensors anzeigen</source>
        <comment>sbTab hint</comment>
        <translation>Afficher les valeurs actuelles du DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="246"/>
        <source>Sensor mit der SPS verbinden</source>
        <comment>sbSPS hint</comment>
        <translation>Relier le DUXO à l´API</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="247"/>
        <source>Sensor mit dem Interface verbinden</source>
        <comment>sbInter hint</comment>
        <translation>Relier le DUXO à l´interface</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="248"/>
        <source>Helptexte anzeigen</source>
        <comment>sbHelp hint</comment>
        <translation>Afficher l´aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="249"/>
        <source>Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>saLI hint</comment>
        <translation>Pour régler le début de la plage de commutation, faites glisser le symbole sur une nouvelle valeur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="250"/>
        <source>Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>saAnf hint</comment>
        <translation>Pour régler le début de la plage de commutation, faites glisser le symbole sur une nouvelle valeur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="251"/>
        <source>Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>seLI hint</comment>
        <translation>Pour régler la fin de la plage de commutation, faites glisser le symbole sur une nouvelle valeur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="252"/>
        <source>Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>seAnf hint</comment>
        <translation>Pour régler la fin de la plage de commutation, faites glisser le symbole sur une nouvelle valeur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="253"/>
        <source>Zum Einstellen des Anfang des Analogbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>aaLi hint</comment>
        <translation>Pour régler le début de la plage analogique, faites glisser le symbole sur une nouvelle valeur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="254"/>
        <source>Zum Einstellen des Ende des Analogbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>aeLi hint</comment>
        <translation>Pour régler la fin de la plage analogique, faites glisser le symbole sur une nouvelle valeur</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="255"/>
        <source>Anfang Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG</source>
        <comment>SAFeld hint</comment>
        <translation>Début de la plage de commutation ; réglage dans la page SORTIE DE COMMANDE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="256"/>
        <source>Ende Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG</source>
        <comment>SEFeld hint</comment>
        <translation>Fin de la plage de commutation ; réglage dans la page SORTIE DE COMMANDE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="257"/>
        <source>Anfang Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG</source>
        <comment>AAfeld hint</comment>
        <translation>Début de la plage analogique ; réglage dans la page SORTIE ANALOGIQUE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="258"/>
        <source>Ende Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG</source>
        <comment>AEfeld hint</comment>
        <translation>Fin de la plage analogique ; réglage dans la page SORTIE ANALOGIQUE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="259"/>
        <source>Entfernung als Strom- bzw. Spannungswert</source>
        <comment>anaFeld hint</comment>
        <translation>Distance en valeur de courant ou de tension</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="260"/>
        <source>Blindzone ; Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>NBmarke hint</comment>
        <translation>Zone aveugle ; réglage dans la page PARAMÉTRAGE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="261"/>
        <source>Blindzone ; Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>NBfeld hint</comment>
        <translation>Zone aveugle ; réglage dans la page PARAMÉTRAGE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="262"/>
        <source>Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>EBmarke hint</comment>
        <translation>Plage de détection : réglage dans la page PARAMÉTRAGE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="263"/>
        <source>Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>EBFeld hint</comment>
        <translation>Plage de détection : réglage dans la page PARAMÉTRAGE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="264"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>VSedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="265"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>EBedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="266"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="267"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>BZedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="268"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>SAedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="269"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>SEedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="270"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>HYedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="271"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>AAedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="272"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>AEedit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="273"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWRedEdit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="274"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWBerEdit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="275"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>HY2edit hint</comment>
        <translation>Entrer une nouvelle valeur et appuyer sur la touche ENTREE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="276"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>SAlabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="277"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>SElabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="278"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HYlabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="279"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>BZlabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="280"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>EBlabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="281"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWlabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="282"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>VSlabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="283"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AAlabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="284"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AElabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="285"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWRedLabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="286"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWBerLabel hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="287"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HY2label hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="288"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AusgangGroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="289"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>EinstGroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="290"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>ZustandGroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="291"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HYEgroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="292"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>TEMPgroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="293"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>FRQGroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="294"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>KennGroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="295"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AnalogEinGroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="296"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>StromGroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="297"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>FOutGroup hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="298"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>TeachGroupe hint</comment>
        <translation>Appuyer sur le bouton droit de la souris pour l´Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="301"/>
        <source>Hilfe</source>
        <comment>SchaltHilfe</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="302"/>
        <source>Hilfe</source>
        <comment>EinHilfe</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="303"/>
        <source>Hilfe</source>
        <comment>AnalogHilfe</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="304"/>
        <source>Anfang Schaltbereich</source>
        <comment>SApopup</comment>
        <translation>Début de la plage de commutation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="305"/>
        <source>Ende Schaltbereich</source>
        <comment>SEpopup</comment>
        <translation>Fin de la plage de commutation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="306"/>
        <source>Hysterese</source>
        <comment>HYpopup</comment>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="307"/>
        <source>Hysterese</source>
        <comment>HYErwPopup</comment>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="308"/>
        <source>Ausgangsfunktion</source>
        <comment>Auspopup</comment>
        <translation>Fonction de sortie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="309"/>
        <source>Einstellung</source>
        <comment>SchaltEinPopup</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="310"/>
        <source>Einstellung</source>
        <comment>AEinpopup</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="311"/>
        <source>Ausgangszustand</source>
        <comment>AusZuPopUp</comment>
        <translation>État de sortie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="312"/>
        <source>Anfang Analogwert</source>
        <comment>AApopup</comment>
        <translation>Début de la valeur analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="313"/>
        <source>Ende Analogwert</source>
        <comment>AEpopup</comment>
        <translation>Fin de la valeur analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="314"/>
        <source>Kennlinie</source>
        <comment>kennPopup</comment>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="315"/>
        <source>Strombereich</source>
        <comment>StromPopup</comment>
        <translation>Plage de courant</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="316"/>
        <source>Hysterese für Smin</source>
        <comment>HYminPopUp</comment>
        <translation>Hystérésis pour Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="317"/>
        <source>Lernfreigabe</source>
        <comment>TeachPopUp</comment>
        <translation>Validation de l´apprentissage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="318"/>
        <source>Mittelwert Reduziert</source>
        <comment>MWRedPopup</comment>
        <translation>Valeur moyenne réduite</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="319"/>
        <source>Bereich</source>
        <comment>MWBerPopup</comment>
        <translation>Plage</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="320"/>
        <source>Blindzone</source>
        <comment>BZpopup</comment>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="321"/>
        <source>Erfassungsbereich</source>
        <comment>EBpopup</comment>
        <translation>Plage de détection</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="322"/>
        <source>Mittelwert</source>
        <comment>MWpopup</comment>
        <translation>Valeur moyenne</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="323"/>
        <source>Dämpfung</source>
        <comment>VSpopup</comment>
        <translation>Amortissement</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="324"/>
        <source>Temperaturkompensation</source>
        <comment>TempPopup</comment>
        <translation>Compensation de température</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="325"/>
        <source>Schaltfrequenz</source>
        <comment>FrqPopup</comment>
        <translation>Fréquence de commutation</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="326"/>
        <source>Ausgangsfrequenz</source>
        <comment>AusFrqPopUp</comment>
        <translation>Output Frequency</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="329"/>
        <source>Potentiometer Einstellfehler</source>
        <comment>fFehlermeldung</comment>
        <translation>Potentiomètre Erreurs de réglage</translation>
    </message>
</context>
<context>
    <name>Verbindungsstatus</name>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="339"/>
        <location filename="../mainwin/zbhaupt.cpp" line="72"/>
        <source>Prüfsummefehler</source>
        <translation>Erreur de total de contrôle</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="340"/>
        <location filename="../mainwin/zbhaupt.cpp" line="73"/>
        <source>Kommunikationsfehler PC-KELVARO</source>
        <translation>Erreur de communication PC-KELVARO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="341"/>
        <location filename="../mainwin/zbhaupt.cpp" line="74"/>
        <source>Falscher Typ oder kein Sensor vorhanden</source>
        <translation>Type erroné ou absence de DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="342"/>
        <location filename="../mainwin/zbhaupt.cpp" line="75"/>
        <source>Sensor fehlt</source>
        <translation>DUXO introuvable</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="343"/>
        <location filename="../mainwin/zbhaupt.cpp" line="76"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Synchroniser le DUXO et l´interface</translation>
    </message>
</context>
<context>
    <name>WertVonDUXOHolen</name>
    <message>
        <location filename="../link/kvxRS232.cpp" line="178"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="179"/>
        <source>Fehler 5 Gesendet:</source>
        <translation>Erreur 5 Envoyé:</translation>
    </message>
</context>
<context>
    <name>WerteUmrechnenN</name>
    <message>
        <location filename="../link/kvxAnzeige.cpp" line="113"/>
        <source>Füllstands Software</source>
        <comment>HYlabel</comment>
        <translation>Logiciel de niveau</translation>
    </message>
    <message>
        <location filename="../link/kvxAnzeige.cpp" line="115"/>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Hystérésis</translation>
    </message>
</context>
<context>
    <name>Wertdialog</name>
    <message>
        <source>Anzahl der Messungen</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <source>Min PWM</source>
        <translation>PWM min</translation>
    </message>
    <message>
        <source>Max.PWM</source>
        <translation>PWM max</translation>
    </message>
    <message>
        <source>PWM Frequenz</source>
        <translation>Fréquence PWM</translation>
    </message>
    <message>
        <source>Min%</source>
        <translation>Min%</translation>
    </message>
    <message>
        <source>Max%</source>
        <translation>Max%</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Eingestellt ist : </source>
        <translation>Valeur réglée : </translation>
    </message>
    <message>
        <source>Geben Sie einen Wert </source>
        <translation>Entrez une valeur </translation>
    </message>
    <message>
        <source>zwischen </source>
        <translation>entre </translation>
    </message>
    <message>
        <source> und </source>
        <translation> et </translation>
    </message>
    <message>
        <source> ein.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Saisie incorrecte ! Seuls les chiffres sont autorisés !</translation>
    </message>
    <message>
        <source>Bereichsüberschreitung !</source>
        <translation>Dépassement de plage !</translation>
    </message>
    <message>
        <source>Einstellung nur über Poti möglich.<byte value="xd"/>Funktionsmaske automatisch ändern ?</source>
        <translation>Réglage possible uniquement par potentiomètre.<byte value="xd"/>Modifier le masque de fonctions automatiquement ?</translation>
    </message>
    <message>
        <source>Mittelwert Reduziert</source>
        <translation>Valeur moyenne réduite</translation>
    </message>
    <message>
        <source>PWM-Frequenz</source>
        <translation>Fréquence MLI</translation>
    </message>
    <message>
        <source>min%</source>
        <translation>min %</translation>
    </message>
    <message>
        <source>max%</source>
        <translation>max %</translation>
    </message>
    <message>
        <source>minPWM</source>
        <translation>minMLI</translation>
    </message>
    <message>
        <source>maxPWM</source>
        <translation>maxMLI</translation>
    </message>
    <message>
        <source>Anfang PWM Wert</source>
        <translation>Début de la valeur MLI</translation>
    </message>
    <message>
        <source>Ende PWM Wert</source>
        <translation>Fin de la valeur MLI</translation>
    </message>
    <message>
        <source>Anfang Schaltbereich</source>
        <translation>Début de la plage de commutation</translation>
    </message>
    <message>
        <source>Vollmeldung Smax</source>
        <translation>Signal plein Smax</translation>
    </message>
    <message>
        <source>Ende Schaltbereich</source>
        <translation>Fin de la plage de commutation</translation>
    </message>
    <message>
        <source>Leermeldung Smin</source>
        <translation>Signal vide Smin</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>Hysterese für Smax</source>
        <translation>Hystérésis pour Smax</translation>
    </message>
    <message>
        <source>Hysterese für Smin</source>
        <translation>Hystérésis pour Smin</translation>
    </message>
    <message>
        <source>Blindzone</source>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <source>Erfassungsbereich</source>
        <translation>Plage de détection</translation>
    </message>
    <message>
        <source>Anfang Analogwert</source>
        <translation>Début de la valeur analogique</translation>
    </message>
    <message>
        <source>Ende Analogwert</source>
        <translation>Fin de la valeur analogique</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Valeur moyenne</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Amortissement</translation>
    </message>
</context>
<context>
    <name>BereichReduziertEingeben</name>
    <message>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Reduz. Bereich:</source>
        <translation>Résolution dépassée !<byte value="xd"/>Nouvelle plage réduite:</translation>
    </message>
</context>
<context>
    <name>DaempfungEingeben</name>
    <message>
        <source>Veränderung der Empfindlichkeit<byte value="xd"/>Geringere Reichweite möglich.</source>
        <translation>Modification de la sensibilité<byte value="xd"/>Portée réduite possible.</translation>
    </message>
</context>
<context>
    <name>FuellstandUmschalten</name>
    <message>
        <source>Wollen Sie den Füllstandsmodus<byte value="xd"/>einschalten ?</source>
        <translation>Voulez-vous activer<byte value="xd"/>le mode niveau ?</translation>
    </message>
    <message>
        <source>Wollen Sie den Füllstandsmodus<byte value="xd"/>ausschalten ?</source>
        <translation>Voulez-vous désactiver<byte value="xd"/>le mode niveau ?</translation>
    </message>
    <message>
        <source>Füllstands Software</source>
        <comment>HYlabel</comment>
        <translation>Logiciel de niveau</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Hystérésis</translation>
    </message>
</context>
<context>
    <name>kvx::TAboutBox</name>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="114"/>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="116"/>
        <source>Firma: </source>
        <translation>Société: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="117"/>
        <source>Abt: </source>
        <translation>Service: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="118"/>
        <source>Name: </source>
        <translation>Nom: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="119"/>
        <source>Ort: </source>
        <translation>Ville: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="120"/>
        <source>Straße: </source>
        <translation>Rue: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="121"/>
        <source>Land:</source>
        <translation>Pays:</translation>
    </message>
</context>
<context>
    <name>kvx::TAlertForm</name>
    <message>
        <location filename="../link/Zbalert.cpp" line="110"/>
        <source>Kommunikation</source>
        <translation>Communication</translation>
    </message>
</context>
<context>
    <name>kvx::TInputDialog</name>
    <message>
        <location filename="../mainwin/Zbinput.cpp" line="76"/>
        <location filename="../mainwin/Zbinput.cpp" line="93"/>
        <source>Abbruch</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kvx::TKVXFORM</name>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="38"/>
        <source>Geladene Daten überschreiben die Sensor Parameter !<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Les données chargées remplacent les paramètres du DUXO !<byte value="xd"/>Programmer le DUXO ?</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="207"/>
        <source>Interface nicht aktiv.</source>
        <translation>Interface non active.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="331"/>
        <source>Sensor neu auslesen</source>
        <translation>Lire à nouveau le DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="443"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="443"/>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="500"/>
        <source>Ausrichthilfe einschalten 8 bit</source>
        <translation>Activer l´aide à l´alignement 8 bits</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="501"/>
        <source>Ausrichthilfe einschalten 12 bit</source>
        <translation>Activer l´aide à l´alignement 12 bits</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="502"/>
        <source>Ausrichthilfe ausschalten</source>
        <translation>Désactiver l´aide à l´alignement</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptFelder.cpp" line="206"/>
        <source>möglich: </source>
        <translation>possible : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZiehen.cpp" line="0"/>
        <source>Neuer Wert : </source>
        <translation>Nouvelle valeur : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZiehen.cpp" line="0"/>
        <source>Soll dieser Wert programmiert werden ?</source>
        <translation>Faut-il programmer cette valeur ?</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="345"/>
        <source>Sie haben die Funktion &quot;Programm beenden&quot; gewählt.<byte value="xd"/>Wollen Sie KELVARO wirklich beenden ?</source>
        <translation>Vous avez sélectionné la fonction &quot;Quitter le programme&quot;.<byte value="xd"/>Etes-vous sûr de vouloir quitter KELVARO ?</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="348"/>
        <location filename="../mainwin/zbhaupt.cpp" line="821"/>
        <source>Kommunikation Sensor - Interface ausgeschaltet.<byte value="xd"/>Einschalten über Taste [EIN] in der Menüleiste.<byte value="xd"/>Programmierung des Sensor ist möglich.</source>
        <translation>Communication DUXO - Interface éteinte.<byte value="xd"/>Démarrer avec le bouton [Marche] dans le menu.<byte value="xd"/>Programmation du DUXO possible.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="350"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1471"/>
        <source> ----   Messen Aus   ---- </source>
        <translation> ----   Mesure Arrêt   ---- </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="108"/>
        <source>KELVARO Interface an COM1 suchen.</source>
        <translation>Recherche de l´interface KELVARO sur COM1.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="109"/>
        <source>KELVARO Interface an COM2 suchen.</source>
        <translation>Recherche de l´interface KELVARO sur COM2.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptStart.cpp" line="560"/>
        <source>COM%1 öffnen</source>
        <translation>Ouverture de COM%1</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptStart.cpp" line="564"/>
        <source>COM%1 Schnittstelle nicht bereit</source>
        <translation>Interface COM%1 pas prête</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="110"/>
        <source>KELVARO Interface an COM3 suchen.</source>
        <translation>Recherche de l´interface KELVARO sur COM3.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="111"/>
        <source>KELVARO Interface an COM4 suchen.</source>
        <translation>Recherche de l´interface KELVARO sur COM4.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="298"/>
        <source>Alle Schnittstellen werden geprüft.</source>
        <translation>Tous les ports sont testés.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="300"/>
        <source>Interface an der seriellen Schnittstelle COM1 aktivieren.<byte value="xd"/>Ein Sonar-Sensor muß am Interface angeschlossen sein!</source>
        <translation>Activer l´interface sur le port série COM1.<byte value="xd"/>Un DUXO à ultrasons doit être raccordé à l´interface!</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="302"/>
        <source>Interface an der seriellen Schnittstelle COM2 aktivieren.<byte value="xd"/>Ein Sonar-Sensor muß am Interface angeschlossen sein!</source>
        <translation>Activer l´interface sur le port série COM2.<byte value="xd"/>Un DUXO à ultrasons doit être raccordé à l´interface!</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="303"/>
        <source>KELVARO im DEMO-MODE starten.<byte value="xd"/>Datensätze von Disk können gelesen werden.</source>
        <translation>Démarrer KELVARO en mode DEMO.<byte value="xd"/>Les jeux de données peuvent être lus sur disque.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="317"/>
        <source>KELVARO Spezial : </source>
        <translation>KELVARO Spécial : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="318"/>
        <location filename="../mainwin/zbhaupt.cpp" line="864"/>
        <source>KELVARO für Windows </source>
        <translation>KELVARO pour Windows </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="410"/>
        <source>Versuche Autostart an COM1</source>
        <translation>Tentative de démarrage auto sur COM1</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="412"/>
        <source>Versuche Autostart an COM2</source>
        <translation>Tentative de démarrage auto sur COM2</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="418"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1517"/>
        <source>Wählen Sie eine Schnittstelle oder den Demo-Modus, wenn kein Interface angeschlossen ist.</source>
        <translation>Sélectionnez un port, ou le mode démo si aucune interface n´est raccordée.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="468"/>
        <source>Wählen Sie einen Typ aus :</source>
        <translation>Sélectionnez un type :</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="531"/>
        <source>Fehler : Falscher Sensor Typ.</source>
        <translation>Erreur : type de DUXO erroné.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="533"/>
        <source>Kein Interface gefunden.</source>
        <translation>Aucune interface trouvée.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="631"/>
        <source>Wird ein COM Schnittstelle gefunden, <byte value="xd"/>dann wird sie für den automatischen Start gespeichert.</source>
        <translation>Si un port COM est trouvé, <byte value="xd"/>il sera enregistré pour le démarrage automatique.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="861"/>
        <source>KELVARO Spezial </source>
        <translation>KELVARO Spécial </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="864"/>
        <source>/ Sensor : </source>
        <translation>/ DUXO : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Schaltausgang</source>
        <translation>Sortie de commande</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Einstellung</source>
        <translation>Paramétrage</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Analogausgang</source>
        <translation>Sortie analogique</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>PWM-Ausgang</source>
        <translation>Sortie MLI</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1022"/>
        <source>  Reaktionsgeschwindigkeit  </source>
        <translation>  Vitesse de réaction  </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1113"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1119"/>
        <source>Vollmeldung Smax</source>
        <translation>Signal plein Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1114"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1120"/>
        <source>Leermeldung Smin</source>
        <translation>Signal vide Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1115"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1121"/>
        <source>Hysterese für Smax</source>
        <translation>Hystérésis pour Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1116"/>
        <source>  Ausgang Smin  </source>
        <translation>  Sortie Smin  </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1117"/>
        <source>Ausgang Smin</source>
        <translation>Sortie Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1118"/>
        <source>Mittelwert Standard</source>
        <translation>Valeur moyenne standard</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1152"/>
        <source>Mittelwert Reduziert Bereich: </source>
        <translation>Plage réduite: </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1152"/>
        <source> mm   --- </source>
        <translation> mm   --- </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1459"/>
        <source>Kommunikation</source>
        <translation>Communication</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZyklus.cpp" line="210"/>
        <location filename="../mainwin/zbhauptZyklus.cpp" line="215"/>
        <source>ARH : </source>
        <translation>ARH : </translation>
    </message>
</context>
<context>
    <name>kvx::TMuxForm</name>
    <message>
        <source>Multiplex</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>Programmieren</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Geben Sie die Adresse des angeschlossenen Sensor ein, sowie die</source>
        <translation>Entrez l´adresse du DUXO raccordé ainsi que le</translation>
    </message>
    <message>
        <source>Anzahl aller Sensoren, die zusammenarbeiten sollen.</source>
        <translation>nombre de tous les DUXO qui doivent fonctionner ensemble.</translation>
    </message>
    <message>
        <source>Danach programmieren Sie den Sensor mit der entsprechenden Taste.</source>
        <translation>Programmez ensuite le DUXO avec le bouton correspondant.</translation>
    </message>
    <message>
        <source>Damit die Zusammenschaltung der Sonar Sensoren richtig funktioniert,</source>
        <translation>Pour que l´interconnexion des DUXO à ultrasons fonctionne correctement,</translation>
    </message>
    <message>
        <source>müssen Sie die anderen Sensoren auch mit den entsprechenden Adressen programmieren.</source>
        <translation>vous devez aussi programmer les autres DUXO avec les adresses correspondantes.</translation>
    </message>
    <message>
        <source>Summe aller Sensoren:</source>
        <translation>Nombre total de DUXO :</translation>
    </message>
    <message>
        <source>Adresse des angeschlossenen Sensors:</source>
        <translation>Adresse du DUXO raccordé :</translation>
    </message>
    <message>
        <source>Multiplex Anzahl :<byte value="xd"/>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Nombre multiplex :<byte value="xd"/>Saisie incorrecte ! Seuls les chiffres sont autorisés !</translation>
    </message>
    <message>
        <source>Multiplex Anzahl :<byte value="xd"/>Bereichsüberschreitung !<byte value="xd"/>möglich: 1..10</source>
        <translation>Nombre multiplex :<byte value="xd"/>Dépassement de plage !<byte value="xd"/>possible : 1..10</translation>
    </message>
    <message>
        <source>Multiplex Adresse :<byte value="xd"/>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Adresse multiplex :<byte value="xd"/>Saisie incorrecte ! Seuls les chiffres sont autorisés !</translation>
    </message>
    <message>
        <source>Multiplex Adresse :<byte value="xd"/>Bereichsüberschreitung !<byte value="xd"/>möglich: 1..10</source>
        <translation>Adresse multiplex :<byte value="xd"/>Dépassement de plage !<byte value="xd"/>possible : 1..10</translation>
    </message>
    <message>
        <source>Soll die neue Einstellung programmiert werden ?</source>
        <translation>Faut-il programmer le nouveau réglage ?</translation>
    </message>
</context>
<context>
    <name>kvx::TMathForm</name>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Bestehende Datei : </source>
        <translation>Fichier existant : </translation>
    </message>
    <message>
        <source>Soll die Datei überschrieben werden ?</source>
        <translation>Faut-il écraser le fichier ?</translation>
    </message>
    <message>
        <source>Open Error </source>
        <translation>Open Error </translation>
    </message>
    <message>
        <source>Write Error %1 : %2</source>
        <translation>Write Error %1 : %2</translation>
    </message>
    <message>
        <source>Close Error Write %1 : Aufzeichnungsdatei</source>
        <translation>Close Error Write %1 : fichier d'enregistrement</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichernAlt</name>
    <message>
        <source>Data Store Alt mit falscher Kennung</source>
        <translation>Data Store Alt : identifiant erroné</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichernNeu</name>
    <message>
        <source>Data Store Neu mit falscher Kennung</source>
        <translation>Data Store Neu : identifiant erroné</translation>
    </message>
</context>
<context>
    <name>DatensatzLadenAlt</name>
    <message>
        <source>Data Load Alt mit falscher Kennung</source>
        <translation>Data Load Alt : identifiant erroné</translation>
    </message>
</context>
<context>
    <name>DatensatzLadenNeu</name>
    <message>
        <source>Data Load Neu mit falscher Kennung</source>
        <translation>Data Load Neu : identifiant erroné</translation>
    </message>
    <message>
        <source>ACHTUNG !! Altes Datenformat!<byte value="xd"/>Wollen Sie die Daten laden ?</source>
        <translation>ATTENTION !! Ancien format de données !<byte value="xd"/>Voulez-vous charger les données ?</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichern</name>
    <message>
        <source>Bestehende Datei : %1<byte value="xd"/>Soll die Datei überschrieben werden ?</source>
        <translation>Fichier existant : %1<byte value="xd"/>Écraser le fichier ?</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben / Öffnen %1</source>
        <translation>Erreur de fichier : écriture / ouverture %1</translation>
    </message>
    <message>
        <source>Daten werden gespeichert.</source>
        <translation>Enregistrement des données.</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben %1 : %2</source>
        <translation>Erreur de fichier : écriture %1 : %2</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben / Schließen %1</source>
        <translation>Erreur de fichier : écriture / fermeture %1</translation>
    </message>
</context>
<context>
    <name>DatensatzLaden</name>
    <message>
        <source>Der Datensatz %1 kann nicht gelesen werden: %2<byte value="xd"/>Es wurden keine Daten übernommen.</source>
        <translation>Le jeu de données %1 ne peut pas être lu : %2<byte value="xd"/>Aucune donnée n'a été reprise.</translation>
    </message>
    <message>
        <source>Die Datei endet vor Zeile %1.</source>
        <translation>Le fichier se termine avant la ligne %1.</translation>
    </message>
    <message>
        <source>Zeile %1 ist keine Zahl.</source>
        <translation>La ligne %1 n'est pas un nombre.</translation>
    </message>
    <message>
        <source>Zeile %1 ist größer als %2.</source>
        <translation>La ligne %1 est supérieure à %2.</translation>
    </message>
    <message>
        <source>Datei :%1<byte value="xd"/>Existiert nicht! </source>
        <translation>Fichier :%1<byte value="xd"/>N'existe pas ! </translation>
    </message>
    <message>
        <source>Datei Fehler : Lesen / Öffnen %1</source>
        <translation>Erreur de fichier : lecture / ouverture %1</translation>
    </message>
    <message>
        <source>Lesefehler %1.</source>
        <translation>Erreur de lecture %1.</translation>
    </message>
    <message>
        <source>Fehler : Datei mit falschen Sensor Typ</source>
        <translation>Erreur : fichier avec un mauvais type de DUXO </translation>
    </message>
    <message>
        <source>ACHTUNG !! Altes Datenformat!<byte value="xd"/>STROM- und SPANNUNGS-AUSGANG kann nicht unterschieden werden.<byte value="xd"/>Stellen Sie sicher, daß Sie nicht Daten eines Sensors mit STROM-AUSGANG in <byte value="xd"/>einen Sensor mit SPANNUNGS-AUSGANG oder umgekehrt laden !<byte value="xd"/>Wollen Sie die Daten laden ?<byte value="xd"/></source>
        <translation>ATTENTION !! Ancien format de données !<byte value="xd"/>La SORTIE COURANT et la SORTIE TENSION ne peuvent pas être distinguées.<byte value="xd"/>Assurez-vous de ne pas charger les données d'un DUXO à SORTIE COURANT dans <byte value="xd"/>un DUXO à SORTIE TENSION ou inversement !<byte value="xd"/>Voulez-vous charger les données ?<byte value="xd"/></translation>
    </message>
    <message>
        <source>Achtung !! Gespeicherte Daten passen nicht zu erkanntem Sensor !<byte value="xd"/>Datenlesen wird abgebrochen !<byte value="xd"/></source>
        <translation>Attention !! Les données enregistrées ne correspondent pas au DUXO reconnu !<byte value="xd"/>La lecture des données est interrompue !<byte value="xd"/></translation>
    </message>
    <message>
        <source>Angeschlossen : Sonar Sensor mit Spannungsausgang 0..10V;</source>
        <translation>Connecté : DUXO sonar avec sortie tension 0..10V;</translation>
    </message>
    <message>
        <source>Daten für     :   &quot;     &quot;    mit Stromausgang 0..20mA / 4..20mA;</source>
        <translation>Données pour :   &quot;     &quot;    avec sortie courant 0..20mA / 4..20mA;</translation>
    </message>
    <message>
        <source>Angeschlossen :   &quot;     &quot;    mit Stromausgang 0..20mA / 4..20mA;</source>
        <translation>Connecté :   &quot;     &quot;    avec sortie courant 0..20mA / 4..20mA;</translation>
    </message>
    <message>
        <source>Daten für     : Sonar Sensor mit Spannungsausgang 0..10V;</source>
        <translation>Données pour : DUXO sonar avec sortie tension 0..10V;</translation>
    </message>
    <message>
        <source>Data load</source>
        <translation>Chargement des données</translation>
    </message>
</context>
<context>
    <name>DatensatzOeffnen</name>
    <message>
        <source>Gespeicherte Notiz :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Geladene Daten überschreiben die Sensor Parameter !<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Note enregistrée :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Les données chargées écrasent les paramètres du DUXO !<byte value="xd"/>Programmer le DUXO ?</translation>
    </message>
    <message>
        <source>Sensor und Datensatz passen nicht zusammen.</source>
        <translation>Le DUXO et le jeu de données ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>EditorDatensatzLesen</name>
    <message>
        <source>Datei existiert nicht</source>
        <translation>Le fichier n'existe pas</translation>
    </message>
    <message>
        <source>Datei Fehler %1</source>
        <translation>Erreur de fichier %1</translation>
    </message>
</context>
<context>
    <name>kvx::TFileForm</name>
    <message>
        <source>Firma: </source>
        <translation>Société : </translation>
    </message>
    <message>
        <source>Abt: </source>
        <translation>Service : </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>Ort: </source>
        <translation>Ville : </translation>
    </message>
    <message>
        <source>Straße: </source>
        <translation>Rue : </translation>
    </message>
    <message>
        <source>Land:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Kurze Beschreibung (max. 10 Zeilen)</source>
        <translation>Brève description (max. 10 lignes)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Informationen zum Datensatz</source>
        <translation>Informations sur le jeu de données</translation>
    </message>
    <message>
        <source>Kelvaro für Windows / Spezial Version  Ausdruck der Register</source>
        <translation>Kelvaro pour Windows / Version spéciale  Impression des registres</translation>
    </message>
    <message>
        <source>Version: %1/ Typ: %2 B:%3</source>
        <translation>Version : %1/ Type : %2 B:%3</translation>
    </message>
    <message>
        <source>Typ: %1</source>
        <translation>Type : %1</translation>
    </message>
    <message>
        <source>Gedruckt: %1</source>
        <translation>Imprimé : %1</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Abt:</source>
        <translation>Service :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>Straße:</source>
        <translation>Rue :</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>:  Nur Empfänger</source>
        <translation>:  Récepteur seul</translation>
    </message>
    <message>
        <source>:  Sender/Empfänger</source>
        <translation>:  Émetteur/récepteur</translation>
    </message>
    <message>
        <source>:  Sensor gesperrt</source>
        <translation>:  DUXO verrouillé</translation>
    </message>
    <message>
        <source>:  Nur Sender</source>
        <translation>:  Émetteur seul</translation>
    </message>
    <message>
        <source>:   Anf.Schalt. = %1 mm</source>
        <translation>:   Début comm. = %1 mm</translation>
    </message>
    <message>
        <source>:   Ende Schalt.= %1 mm</source>
        <translation>:   Fin comm.   = %1 mm</translation>
    </message>
    <message>
        <source>:   Blindzone   = %1 mm</source>
        <translation>:   Zone morte  = %1 mm</translation>
    </message>
    <message>
        <source>:   Erfass.Ber. = %1 mm</source>
        <translation>:   Plage dét.  = %1 mm</translation>
    </message>
    <message>
        <source>:   Hysterese   = %1 mm</source>
        <translation>:   Hystérésis  = %1 mm</translation>
    </message>
    <message>
        <source>:   Mittelwert  = %1</source>
        <translation>:   Moyenne     = %1</translation>
    </message>
    <message>
        <source>:   Dämpfung    = %1</source>
        <translation>:   Amortissem. = %1</translation>
    </message>
    <message>
        <source>:   Anf.Analog  = %1 mm</source>
        <translation>:   Début anal. = %1 mm</translation>
    </message>
    <message>
        <source>:   Ende Analog = %1 mm</source>
        <translation>:   Fin anal.   = %1 mm</translation>
    </message>
    <message>
        <source>:  0 .. 10 V </source>
        <translation>:  0 .. 10 V </translation>
    </message>
    <message>
        <source>:  4 .. 20 mA</source>
        <translation>:  4 .. 20 mA</translation>
    </message>
    <message>
        <source>:  0 .. 20 mA</source>
        <translation>:  0 .. 20 mA</translation>
    </message>
    <message>
        <source>:  schnelle Schaltfrequenz</source>
        <translation>:  fréquence de commutation rapide</translation>
    </message>
    <message>
        <source>:  normale Schaltfrequenz</source>
        <translation>:  fréquence de commutation normale</translation>
    </message>
    <message>
        <source>:  Fallende  Kennlinie</source>
        <translation>:  Caractéristique  descendante</translation>
    </message>
    <message>
        <source>:  Steigende Kennlinie</source>
        <translation>:  Caractéristique montante</translation>
    </message>
    <message>
        <source>:  Analog Kennlinie programmierbar</source>
        <translation>:  Caractéristique analogique programmable</translation>
    </message>
    <message>
        <source>:  Analog Kennlinie einstellbar mit Poti</source>
        <translation>:  Caractéristique analogique réglable par potentiomètre</translation>
    </message>
    <message>
        <source>:  Schaltzustand gespeichert</source>
        <translation>:  État de commutation mémorisé</translation>
    </message>
    <message>
        <source>:  Schaltzustand nicht gespeichert</source>
        <translation>:  État de commutation non mémorisé</translation>
    </message>
    <message>
        <source>:  Schaltpunkte programmierbar</source>
        <translation>:  Points de commutation programmables</translation>
    </message>
    <message>
        <source>:  Schaltpunkte einstellbar mit Potis</source>
        <translation>:  Points de commutation réglables par potentiomètres</translation>
    </message>
    <message>
        <source>:  Ausgangsfunktion : Schliesser</source>
        <translation>:  Fonction de sortie : contact à fermeture</translation>
    </message>
    <message>
        <source>:  Ausgangsfunktion : Öffner</source>
        <translation>:  Fonction de sortie : contact à ouverture</translation>
    </message>
    <message>
        <source>:  Temp.Kompensation AN   </source>
        <translation>:  Compens. temp. MARCHE  </translation>
    </message>
    <message>
        <source>:  Temp.Kompensation AUS  </source>
        <translation>:  Compens. temp. ARRÊT   </translation>
    </message>
    <message>
        <source>:  Erweiterte Hysterese   </source>
        <translation>:  Hystérésis étendue     </translation>
    </message>
    <message>
        <source>:  Normale Hysterese      </source>
        <translation>:  Hystérésis normale     </translation>
    </message>
    <message>
        <source>:  Multiplex Anzahl : %1</source>
        <translation>:  Nombre multiplex : %1</translation>
    </message>
    <message>
        <source>:  Multiplex Adresse : %1</source>
        <translation>:  Adresse multiplex : %1</translation>
    </message>
    <message>
        <source>:  PWM-Ausgang</source>
        <translation>:  Sortie PWM</translation>
    </message>
</context>
</TS>
