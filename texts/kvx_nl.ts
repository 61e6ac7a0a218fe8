<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>OptionUmschalten</name>
    <message>
        <source>Eingestellt: Schließer<byte value="xd"/>Ändern in: Öffner?</source>
        <translation>Ingesteld: maakcontact<byte value="xd"/>Wijzigen in: verbreekcontact ?</translation>
    </message>
    <message>
        <source>Eingestellt: Öffner<byte value="xd"/>Ändern in: Schließer ?</source>
        <translation>Ingesteld: verbreekcontact<byte value="xd"/>Wijzigen in: maakcontact ?</translation>
    </message>
    <message>
        <source>Eingestellt: Programmierbar<byte value="xd"/>Ändern in:  Potentiometer ?</source>
        <translation>Ingesteld: programmeerbaar<byte value="xd"/>Wijzigen in: potentiometer ?</translation>
    </message>
    <message>
        <source>Eingestellt: Potentiometer<byte value="xd"/>Ändern in:  Programmierbar ?</source>
        <translation>Ingesteld: potentiometer<byte value="xd"/>Wijzigen in: programmeerbaar ?</translation>
    </message>
    <message>
        <source>Eingestellt: nicht gespeichert<byte value="xd"/>Ändern in:  gespeichert ?</source>
        <translation>Ingesteld: niet vastgehouden<byte value="xd"/>Wijzigen in: vastgehouden ?</translation>
    </message>
    <message>
        <source>Eingestellt: gespeichert<byte value="xd"/>Ändern in:  nicht gespeichert ?</source>
        <translation>Ingesteld: vastgehouden<byte value="xd"/>Wijzigen in: niet vastgehouden ?</translation>
    </message>
    <message>
        <source>Eingestellt: %1 schnell<byte value="xd"/>Ändern in:  %1 normal ?</source>
        <translation>Ingesteld: %1 snel<byte value="xd"/>Wijzigen in: %1 normaal ?</translation>
    </message>
    <message>
        <source>Eingestellt: %1 normal<byte value="xd"/>Ändern in:  %1 schnell ?</source>
        <translation>Ingesteld: %1 normaal<byte value="xd"/>Wijzigen in: %1 snel ?</translation>
    </message>
    <message>
        <source>Eingestellt: Kennlinie fallend<byte value="xd"/>Ändern in: Kennlinie steigend ?</source>
        <translation>Ingesteld: karakteristiek dalend<byte value="xd"/>Wijzigen in: karakteristiek stijgend ?</translation>
    </message>
    <message>
        <source>Eingestellt: Kennlinie steigend<byte value="xd"/>Ändern in: Kennlinie fallend ?</source>
        <translation>Ingesteld: karakteristiek stijgend<byte value="xd"/>Wijzigen in: karakteristiek dalend ?</translation>
    </message>
    <message>
        <source>Eingestellt: programmierbar<byte value="xd"/>Ändern in: Potentiometer ?</source>
        <translation>Ingesteld: programmeerbaar<byte value="xd"/>Wijzigen in: potentiometer ?</translation>
    </message>
    <message>
        <source>Eingestellt: Potentiometer<byte value="xd"/>Ändern in: programmierbar ?</source>
        <translation>Ingesteld: potentiometer<byte value="xd"/>Wijzigen in: programmeerbaar ?</translation>
    </message>
    <message>
        <source>Eingestellt: 4..20mA<byte value="xd"/>Ändern in: 0..20mA ?</source>
        <translation>Ingesteld: 4..20mA<byte value="xd"/>Wijzigen in: 0..20mA ?</translation>
    </message>
    <message>
        <source>Eingestellt: 0..20mA<byte value="xd"/>Ändern in: 4..20mA ?</source>
        <translation>Ingesteld: 0..20mA<byte value="xd"/>Wijzigen in: 4..20mA ?</translation>
    </message>
    <message>
        <source>Eingestellt: Temperaturkompensation Aus<byte value="xd"/>Ändern in:  Temperaturkompensation Ein ?</source>
        <translation>Ingesteld: temperatuurcompensatie uit<byte value="xd"/>Wijzigen in: temperatuurcompensatie in ?</translation>
    </message>
    <message>
        <source>Eingestellt: Temperaturkompensation Ein<byte value="xd"/>Ändern in:  Temperaturkompensation Aus ?</source>
        <translation>Ingesteld: temperatuurcompensatie in<byte value="xd"/>Wijzigen in: temperatuurcompensatie uit ?</translation>
    </message>
    <message>
        <source>Eingestellt: PWM-Ausgang<byte value="xd"/>Ändern in:  Schaltausgang ?</source>
        <translation>Ingesteld: PWM-uitgang<byte value="xd"/>Wijzigen in: schakeluitgang ?</translation>
    </message>
    <message>
        <source>Eingestellt: Hysterese normal<byte value="xd"/>Ändern in: Hysterese erweitert ?</source>
        <translation>Ingesteld: hysterese normaal<byte value="xd"/>Wijzigen in: hysterese uitgebreid ?</translation>
    </message>
    <message>
        <source>Eingestellt: Hysterese erweitert<byte value="xd"/>Ändern in: Hysterese normal ?</source>
        <translation>Ingesteld: hysterese uitgebreid<byte value="xd"/>Wijzigen in: hysterese normaal ?</translation>
    </message>
    <message>
        <source>Eingestellt: Ausgangsfrequenz hoch<byte value="xd"/>Ändern in: Ausgangsfrequenz niedrig ?</source>
        <translation>Ingesteld: uitgangsfrequentie hoog<byte value="xd"/>Wijzigen in: uitgangsfrequentie laag ?</translation>
    </message>
    <message>
        <source>Eingestellt: Ausgangsfrequenz niedrig<byte value="xd"/>Ändern in: Ausgangsfrequenz hoch ?</source>
        <translation>Ingesteld: uitgangsfrequentie laag<byte value="xd"/>Wijzigen in: uitgangsfrequentie hoog ?</translation>
    </message>
    <message>
        <source>Potentiometer Einstellfehler<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Instelfout potentiometer<byte value="xd"/>DUXO programmeren ?</translation>
    </message>
</context>
<context>
    <name>AufloesungMelden</name>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="223"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Schalt.Anfang:</source>
        <translation>Resolutie overschreden !<byte value="xd"/>Nieuw begin schakelbereik:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="230"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Schalt.Ende:</source>
        <translation>Resolutie overschreden !<byte value="xd"/>Nieuw einde schakelbereik:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="237"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Hysterese:</source>
        <translation>Resolutie overschreden !<byte value="xd"/>Nieuwe hysterese:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="243"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Erfassungsbereich:</source>
        <translation>Resolutie overschreden !<byte value="xd"/>Nieuw detectiebereik:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="249"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neue Blindzone:</source>
        <translation>Resolutie overschreden !<byte value="xd"/>Nieuwe dode zone:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="256"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Analog Anf.</source>
        <translation>Resolutie overschreden !<byte value="xd"/>Nieuw begin analoge wrd.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="263"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Analog End.:</source>
        <translation>Resolutie overschreden !<byte value="xd"/>Nieuw einde analoge wrd.:</translation>
    </message>
</context>
<context>
    <name>kvx::Twerteform</name>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="330"/>
        <location filename="../tools/Zbwerte.cpp" line="417"/>
        <source>Werte</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="331"/>
        <source>Beschreibung</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="336"/>
        <source>Bitte geben Sie Ihrer Daten in die entsprechenden Felder ein:</source>
        <translation>Voert u uw gegevens in de betreffende velden in:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="337"/>
        <source>Firma :</source>
        <translation>Firma :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="338"/>
        <source>Name :</source>
        <translation>Naam :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="339"/>
        <source>Abt :</source>
        <translation>Afd :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="340"/>
        <source>Straße :</source>
        <translation>Straat :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="341"/>
        <source>Ort :</source>
        <translation>Plaats :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="342"/>
        <source>Hier können Sie eine kurze Beschreibung Ihrer Anwendung eingeben:</source>
        <translation>Hier kunt u een korte beschrijving van uw toepassing invoeren:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="343"/>
        <source>Werte ausdrucken</source>
        <translation>Waarden afdrukken</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="344"/>
        <source>Zurück zum Hauptbildschirm</source>
        <translation>Terug naar het hoofdscherm</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="345"/>
        <source>    Drucken    </source>
        <translation>    Afdrukken    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="346"/>
        <source>    Zurück    </source>
        <translation>    Terug    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="69"/>
        <source>Anfang Schaltbereich</source>
        <translation>Begin schakelbereik</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="70"/>
        <source>Ende Schaltbereich</source>
        <translation>Einde schakelbereik</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="71"/>
        <source>Blindzone</source>
        <translation>Dode zone</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="72"/>
        <source>Erfassungsbereich Ende</source>
        <translation>Einde detectiebereik</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="73"/>
        <source>Schalthysterese</source>
        <translation>Schakelhysterese</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="74"/>
        <source>Mittelwert</source>
        <translation>Gemiddelde waarde</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="75"/>
        <source>Empfänger Dämpfung</source>
        <translation>Demping ontvanger</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="76"/>
        <source>Anfang Analogbereich</source>
        <translation>Begin analoog bereik</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="77"/>
        <source>Ende Analogbereich</source>
        <translation>Einde analoog bereik</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="134"/>
        <source>Funktionsmaske</source>
        <translation>Functiemasker</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="142"/>
        <source>schnelle Schaltfrequenz</source>
        <translation>snelle schakelfrequentie</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="143"/>
        <source>normale Schaltfrequenz</source>
        <translation>normale schakelfrequentie</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="144"/>
        <source>Fallende  Kennlinie</source>
        <translation>Dalende karakteristiek</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="145"/>
        <source>Steigende Kennlinie</source>
        <translation>Stijgende karakteristiek</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="146"/>
        <source>Analog Kennlinie programmierbar</source>
        <translation>Analoge karakteristiek programmeerbaar</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="147"/>
        <source>Analog Kennlinie einstellbar mit Poti</source>
        <translation>Analoge karakteristiek instelbaar met potentiometer</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="148"/>
        <source>Schaltzustand gespeichert</source>
        <translation>Schakeltoestand opgeslagen</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="149"/>
        <source>Schaltzustand nicht gespeichert</source>
        <translation>Schakeltoestand niet opgeslagen</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="150"/>
        <source>Schaltpunkte programmierbar</source>
        <translation>Schakelpunten programmeerbaar</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="151"/>
        <source>Schaltpunkte einstellbar mit Potis</source>
        <translation>Schakelpunten instelbaar met potentiometers</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="152"/>
        <source>Ausgangsfunktion : Schliesser</source>
        <translation>Uitgangsfunctie : Maakcontact</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="153"/>
        <source>Ausgangsfunktion : Öffner</source>
        <translation>Uitgangsfunctie : Verbreekcontact</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="155"/>
        <source>Nur Empfänger</source>
        <translation>Alleen ontvanger</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="156"/>
        <source>Sender/Empfänger</source>
        <translation>Zender/Ontvanger</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="157"/>
        <source>Sensor gesperrt</source>
        <translation>DUXO vergrendeld</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="158"/>
        <source>Nur Sender</source>
        <translation>Alleen zender</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="162"/>
        <source>Temp.Kompensation AN   </source>
        <translation>Temp.compensatie AAN   </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="163"/>
        <source>Temp.Kompensation AUS  </source>
        <translation>Temp.compensatie UIT   </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="164"/>
        <source>Erweiterte Hysterese   </source>
        <translation>Uitgebreide hysterese  </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="165"/>
        <source>Normale Hysterese      </source>
        <translation>Normale hysterese      </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="166"/>
        <source>Multiplex Anzahl : </source>
        <translation>Multiplex aantal : </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="167"/>
        <source>Multiplex Adresse : </source>
        <translation>Multiplex adres : </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="169"/>
        <source>PWM-Ausgang</source>
        <translation>PWM-Uitgang</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="416"/>
        <source>KELVARO für Windows</source>
        <translation>KELVARO voor Windows</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Firma:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Abt:</source>
        <translation>Afd:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Straße:</source>
        <translation>Straat:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>ORT:</source>
        <translation>PLAATS:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="428"/>
        <source>Beschreibung der Anwendung :</source>
        <translation>Beschrijving van de toepassing :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="433"/>
        <source>DUXO / Sensortyp</source>
        <translation>DUXO / Type</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="433"/>
        <source>Gespeicherte Werte</source>
        <translation>Opgeslagen waarden</translation>
    </message>
</context>
<context>
    <name>ComOeffnen</name>
    <message>
        <location filename="../link/kvxRS232.cpp" line="66"/>
        <source>OPEN Error : %1 already open !</source>
        <translation>OPEN fout : %1 al geopend !</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="69"/>
        <source>OPEN Error : %1 not ready !</source>
        <translation>OPEN fout : %1 niet gereed !</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="72"/>
        <source>OPEN Error : %1 is locked ! </source>
        <translation>OPEN fout : %1 is vergrendeld ! </translation>
    </message>
</context>
<context>
    <name>DebugDateiOeffnen</name>
    <message>
        <location filename="../link/Zbdebug.cpp" line="105"/>
        <source>Open Error Debug File%1 : kvxdebug.txt</source>
        <translation>Fout bij openen debugbestand%1 : kvxdebug.txt</translation>
    </message>
</context>
<context>
    <name>DispError</name>
    <message>
        <location filename="../link/kvxLesen.cpp" line="125"/>
        <source>Prüfsummefehler</source>
        <translation>Checksumfout</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="126"/>
        <source>Kommunikationsfehler PC-KELVARO</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="127"/>
        <source>Falscher Typ oder kein Sensor vorhanden</source>
        <translation>Foutief type of geen DUXO aangesloten</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="128"/>
        <source>Sensor fehlt</source>
        <translation>DUXO ontbreekt</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="129"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>DUXO en Interface synchroniseren</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="328"/>
        <source>Send: </source>
        <translation>Verzonden: </translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="330"/>
        <source>Empf: </source>
        <translation>Ontvangen: </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="33"/>
        <location filename="../platform/HelpViewer.cpp" line="134"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="172"/>
        <source>Die Hilfedatei %1 wurde nicht gefunden.</source>
        <translation>Het helpbestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="183"/>
        <source>Die Hilfedatei %1 enthält kein Thema %2.</source>
        <translation>Het helpbestand %1 bevat geen onderwerp %2.</translation>
    </message>
</context>
<context>
    <name>IniLesen</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="75"/>
        <source>Neuigkeiten und Hilfe zu Ultraschall Sensoren<byte value="xd"/>finden Sie unter : </source>
        <translation>Nieuws en hulp over ultrasone DUXO&apos;s<byte value="xd"/>vindt u op : </translation>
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
        <translation>Het instellingenbestand %1 kon bij het starten van het programma niet worden gelezen.<byte value="xd"/>Het wordt niet overschreven, de instellingen worden niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>LeseDUXOSensorTyp</name>
    <message>
        <location filename="../link/kvxLesen.cpp" line="542"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>DUXO en Interface synchroniseren</translation>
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
        <translation>Registerfout ! Commando:%1-%2</translation>
    </message>
    <message>
        <location filename="../link/kvxwrite.cpp" line="270"/>
        <source>Emergency Stop</source>
        <translation>Noodstop</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="231"/>
        <source>Kontrolle</source>
        <translation>Controle</translation>
    </message>
</context>
<context>
    <name>RegisterSchreiben</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="451"/>
        <source>Wert wird programmiert !</source>
        <translation>Waarde wordt geprogrammeerd !</translation>
    </message>
</context>
<context>
    <name>RegisterSenden</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="536"/>
        <source>Prüfsummefehler&lt;%1&gt;</source>
        <translation>Checksumfout&lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>ResetDatenLesenAlt</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="292"/>
        <source>Read RESALT.TMP: falsche Kennung</source>
        <translation>Read RESALT.TMP: foutieve identificatie</translation>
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
        <translation>RESALT.TMP bevat de resetgegevens van een andere DUXO (familie %1, bereik %2).<byte value="xd"/>De beginstand wordt niet hersteld.</translation>
    </message>
</context>
<context>
    <name>ResetDatenLesenNeu</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="307"/>
        <source>Read RESNEU.TMP: falsche Kennung</source>
        <translation>Read RESNEU.TMP: foutieve identificatie</translation>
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
        <translation>RESNEU.TMP bevat de resetgegevens van een andere DUXO (familie %1, bereik %2).<byte value="xd"/>De beginstand wordt niet hersteld.</translation>
    </message>
</context>
<context>
    <name>ResetDatenSchreibenAlt</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="286"/>
        <source>Write RESALT.TMP: falsche Kennung</source>
        <translation>Write RESALT.TMP: foutieve identificatie</translation>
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
        <translation>Write RESNEU.TMP: foutieve identificatie</translation>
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
        <translation>Controle</translation>
    </message>
    <message>
        <location filename="../link/kvxwrite.cpp" line="569"/>
        <source>Fehler:TE/F4<byte value="xd"/>Wert wurde nicht programmiert!</source>
        <translation>Fout:TE/F4<byte value="xd"/>Waarde werd niet geprogrammeerd!</translation>
    </message>
</context>
<context>
    <name>TexteSetzen</name>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="30"/>
        <source>Ein</source>
        <comment>sbMeEin</comment>
        <translation>In</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="31"/>
        <source>Ein</source>
        <comment>MTempEin</comment>
        <translation>In</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="32"/>
        <source>Aus</source>
        <comment>SbMeAus</comment>
        <translation>Uit</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="33"/>
        <source>Aus</source>
        <comment>MTempAus</comment>
        <translation>Uit</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="34"/>
        <source>Datei</source>
        <comment>M_DA</comment>
        <translation>Bestand</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="35"/>
        <source>Datensatz öffnen</source>
        <comment>MDopen</comment>
        <translation>Dataset openen</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="36"/>
        <source>Datensatz speichern</source>
        <comment>MDstore</comment>
        <translation>Dataset opslaan</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="37"/>
        <source>Drucken</source>
        <comment>Mdruck</comment>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="38"/>
        <source>Drucker einrichten</source>
        <comment>MdruckSetup</comment>
        <translation>Printer instellen</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="39"/>
        <source>Beenden</source>
        <comment>Mende</comment>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="40"/>
        <source>Bearbeiten</source>
        <comment>M_BE</comment>
        <translation>Bewerken</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="41"/>
        <source>Rückgängig auf Anfangszustand</source>
        <comment>Mrueck</comment>
        <translation>Ongedaan maken tot beginstand</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="42"/>
        <source>Rückgängig; Letzter Befehl</source>
        <comment>Mundo</comment>
        <translation>Ongedaan maken; laatste opdracht</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="43"/>
        <source>Sensor neu auslesen</source>
        <comment>MBlesen</comment>
        <translation>DUXO nieuw uitlezen</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="44"/>
        <source>Sensor mit Interface verbinden</source>
        <comment>Minterface</comment>
        <translation>DUXO met Interface verbinden</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="45"/>
        <source>Sensor mit SPS verbinden</source>
        <comment>Msps</comment>
        <translation>DUXO met PLC verbinden</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="46"/>
        <source>Keine Warnung beim Programmieren</source>
        <comment>MStill</comment>
        <translation>Geen Waarschuwing bij Programmeren</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="47"/>
        <source>Warnung beim Programmieren</source>
        <comment>MWarnung</comment>
        <translation>Waarschuwing bij Programmeren</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="48"/>
        <source>Optionen</source>
        <comment>MOption</comment>
        <translation>Opties</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="49"/>
        <source>Autostart Aus</source>
        <comment>MAutoStart</comment>
        <translation>Autostart Uit</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="50"/>
        <source>Auswertung</source>
        <comment>MMath</comment>
        <translation>Uitlezing</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="51"/>
        <source>Ansicht</source>
        <comment>M_AN</comment>
        <translation>Beeld</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="52"/>
        <source>Tabelle</source>
        <comment>Mtabelle</comment>
        <translation>Tabel</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="53"/>
        <source>Standard Bildschirm</source>
        <comment>M480crt</comment>
        <translation>Standaard beeldscherm</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="54"/>
        <source>Maximale Größe</source>
        <comment>MmaxCRT</comment>
        <translation>Maximale grootte</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="55"/>
        <source>Große Anzeige</source>
        <comment>MBig</comment>
        <translation>Grootte Uitlezing</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="56"/>
        <source>Schaltausgang</source>
        <comment>M_SA</comment>
        <translation>Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="57"/>
        <source>Schaltausgang</source>
        <comment>MPWMAus</comment>
        <translation>Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="58"/>
        <source>Schaltausgang</source>
        <comment>M_T49</comment>
        <translation>Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="59"/>
        <source>Anfang Schaltbereich</source>
        <comment>ManSchalt</comment>
        <translation>Begin schakelbereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="60"/>
        <source>Ende Schaltbereich</source>
        <comment>MendSchalt</comment>
        <translation>Einde schakelbereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="61"/>
        <source>Hysterese</source>
        <comment>MHyWert</comment>
        <translation>Hysterese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="62"/>
        <source>Hysterese</source>
        <comment>MHySet</comment>
        <translation>Hysterese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="63"/>
        <source>Ausgangsfunktion</source>
        <comment>MSaus</comment>
        <translation>Uitgangsfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="64"/>
        <source>Schließer</source>
        <comment>Mschliesser</comment>
        <translation>Maakcontact</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="65"/>
        <source>Schließer</source>
        <comment>M_ASS</comment>
        <translation>Maakcontact</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="66"/>
        <source>Öffner</source>
        <comment>moeffner</comment>
        <translation>Verbreekcontact</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="67"/>
        <source>Öffner</source>
        <comment>M_ASOE</comment>
        <translation>Verbreekcontact</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="68"/>
        <source>Einstellung</source>
        <comment>MSein</comment>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="69"/>
        <source>Einstellung</source>
        <comment>M_EI</comment>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="70"/>
        <source>Einstellung</source>
        <comment>MAein</comment>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="71"/>
        <source>Einstellung</source>
        <comment>MPein</comment>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="72"/>
        <source>Potentiometer</source>
        <comment>MSpoti</comment>
        <translation>Potentiometer</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="73"/>
        <source>Potentiometer</source>
        <comment>MApoti</comment>
        <translation>Potentiometer</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="74"/>
        <source>Potentiometer</source>
        <comment>MPpoti</comment>
        <translation>Potentiometer</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="75"/>
        <source>Programmierbar</source>
        <comment>MSprog</comment>
        <translation>Programmeerbaar</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="76"/>
        <source>Programmierbar</source>
        <comment>MPprog</comment>
        <translation>Programmeerbaar</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="77"/>
        <source>Ausgangszustand</source>
        <comment>MSzustand</comment>
        <translation>Uitgangstoestand</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="78"/>
        <source>gespeichert</source>
        <comment>Mlatched</comment>
        <translation>vastgehouden</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="79"/>
        <source>nicht gespeichert</source>
        <comment>MnotLatched</comment>
        <translation>niet vastgehouden</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="80"/>
        <source>Blindzone</source>
        <comment>Mblind</comment>
        <translation>Dode zone</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="81"/>
        <source>Erfassungsbereich</source>
        <comment>Merfass</comment>
        <translation>Detectiebereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="82"/>
        <source>Mittelwert</source>
        <comment>Mmittel</comment>
        <translation>Gemiddelde waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="83"/>
        <source>Dämpfung</source>
        <comment>Mdaempfung</comment>
        <translation>Demping</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="84"/>
        <source>normal</source>
        <comment>MHynormal</comment>
        <translation>normaal</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="85"/>
        <source>normal</source>
        <comment>MFrqNormal</comment>
        <translation>normaal</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="86"/>
        <source>erweitert</source>
        <comment>MHyErweitert</comment>
        <translation>uitgebreid</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="87"/>
        <source>Temperaturkompensation</source>
        <comment>MTemp</comment>
        <translation>Temperatuurcompensatie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="88"/>
        <source>Schaltfrequenz</source>
        <comment>MFrq</comment>
        <translation>Schakelfrequentie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="89"/>
        <source>schnell</source>
        <comment>MFrqSchnell</comment>
        <translation>snel</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="90"/>
        <source>Funktionsmodus</source>
        <comment>Mmode</comment>
        <translation>Functiemodus</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="91"/>
        <source>Sender/Empfänger</source>
        <comment>MtxRx</comment>
        <translation>Zender/Ontvanger</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="92"/>
        <source>Nur Sender</source>
        <comment>MTx</comment>
        <translation>Alleen zender</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="93"/>
        <source>Nur Empfänger</source>
        <comment>MRx</comment>
        <translation>Alleen ontvanger</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="94"/>
        <source>Sensor gesperrt</source>
        <comment>Mlocked</comment>
        <translation>DUXO vergrendeld</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="95"/>
        <source>Füllstands Software</source>
        <comment>Mfuell</comment>
        <translation>Level Control</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="96"/>
        <source>Ausgangsfrequenz</source>
        <comment>MFout</comment>
        <translation>Uitgangsfrequentie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="97"/>
        <source>niedrig</source>
        <comment>MFoutLangsam</comment>
        <translation>laag</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="98"/>
        <source>hoch</source>
        <comment>MFoutSchnell</comment>
        <translation>hoog</translation>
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
        <translation>Analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="101"/>
        <source>Anfang Analogwert</source>
        <comment>ManAnalog</comment>
        <translation>Begin analoge waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="102"/>
        <source>Ende Analogwert</source>
        <comment>MendAnalog</comment>
        <translation>Einde analoge waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="103"/>
        <source>Kennlinie</source>
        <comment>Mkenn</comment>
        <translation>Karakteristiek</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="104"/>
        <source>Kennlinie</source>
        <comment>MPkenn</comment>
        <translation>Karakteristiek</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="105"/>
        <source>steigend</source>
        <comment>Msteigend</comment>
        <translation>stijgend</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="106"/>
        <source>steigend</source>
        <comment>MPsteigend</comment>
        <translation>stijgend</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="107"/>
        <source>fallend</source>
        <comment>Mfallend</comment>
        <translation>dalend</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="108"/>
        <source>fallend</source>
        <comment>MPfallend</comment>
        <translation>dalend</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="109"/>
        <source>programmierbar</source>
        <comment>MAprog</comment>
        <translation>programmeerbaar</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="110"/>
        <source>Strombereich</source>
        <comment>Mstrom</comment>
        <translation>Stroombereik</translation>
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
        <translation>PWM-Uitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="114"/>
        <source>Anfang PWM Wert</source>
        <comment>MAnfPWM</comment>
        <translation>Begin PWM-waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="115"/>
        <source>Ende PWM Wert</source>
        <comment>MEndPWM</comment>
        <translation>Einde PWM-waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="116"/>
        <source>Min. PWM</source>
        <comment>MMinPWM</comment>
        <translation>Min. PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="117"/>
        <source>Max. PWM</source>
        <comment>MMaxPWM</comment>
        <translation>Max. PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="118"/>
        <source>Frequenz</source>
        <comment>MPWMfrq</comment>
        <translation>Frequentie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="119"/>
        <source>min%</source>
        <comment>MminPro</comment>
        <translation>min%</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="120"/>
        <source>max%</source>
        <comment>MMaxPro</comment>
        <translation>max%</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="121"/>
        <source>PWM-Bereich</source>
        <comment>MPWMBereich</comment>
        <translation>PWM-bereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="122"/>
        <source>Default</source>
        <comment>MPWMdefault</comment>
        <translation>Standaard</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="123"/>
        <source>User</source>
        <comment>MPWMuser</comment>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="124"/>
        <source>Potiabgleich</source>
        <comment>pMPWMPoti</comment>
        <translation>Poti Adjustment</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="125"/>
        <source>Vollmeldung Smax</source>
        <comment>M_Smax</comment>
        <translation>Volmelding Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="126"/>
        <source>Vollmeldung Smax</source>
        <comment>M_Pmax</comment>
        <translation>Volmelding Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="127"/>
        <source>Leermeldung Smin</source>
        <comment>M_Smin</comment>
        <translation>Leegmelding Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="128"/>
        <source>Leermeldung Smin</source>
        <comment>M_Pmin</comment>
        <translation>Leegmelding Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="129"/>
        <source>Hysterese für Smax</source>
        <comment>M_Hmax</comment>
        <translation>Hysterese voor Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="130"/>
        <source>Hysterese für Smin</source>
        <comment>M_Hmin</comment>
        <translation>Hysterese voor Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="131"/>
        <source>Mittelwert Standard</source>
        <comment>M_MStd</comment>
        <translation>Gemiddelde standaard</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="132"/>
        <source>Mittelwert Reduziert</source>
        <comment>M_MRed</comment>
        <translation>Gemiddelde gereduceerd</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="133"/>
        <source>Wert</source>
        <comment>M_RedWert</comment>
        <translation>Waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="134"/>
        <source>Bereich</source>
        <comment>M_RedBereich</comment>
        <translation>Bereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="135"/>
        <source>Lernfreigabe</source>
        <comment>M_Par</comment>
        <translation>Lernfreigabe</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="136"/>
        <source>gesperrt</source>
        <comment>M_Pdis</comment>
        <translation>vergrendeld</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="137"/>
        <source>Anzahl der Messungen</source>
        <comment>M_Panz</comment>
        <translation>Number of measurements</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="138"/>
        <source>Ausgang Smin</source>
        <comment>M_ASmin</comment>
        <translation>Uitgang Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="139"/>
        <source>Hilfe</source>
        <comment>M_HI</comment>
        <translation>Help</translation>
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
        <translation>Contact met Harnwick</translation>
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
        <translation>Begin schakelbereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="146"/>
        <source>Ende Schaltbereich</source>
        <comment>SElabel</comment>
        <translation>Einde schakelbereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="147"/>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Hysterese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="148"/>
        <source>  Ausgangsfunktion  </source>
        <comment>AusgangGroup</comment>
        <translation>  Uitgangsfunctie  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="149"/>
        <source>  Schließer</source>
        <comment>AusgangGroup item 0</comment>
        <translation>  Maakcontact</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="150"/>
        <source>  Öffner</source>
        <comment>AusgangGroup item 1</comment>
        <translation>  Verbreekcontact</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="151"/>
        <source>  Einstellung  </source>
        <comment>EinstGroup</comment>
        <translation>  Instelling  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="152"/>
        <source>  Einstellung  </source>
        <comment>AnalogEinGroup</comment>
        <translation>  Instelling  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="153"/>
        <source>  Einstellung  </source>
        <comment>EinBox</comment>
        <translation>  Instelling  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="154"/>
        <source>  Potentiometer</source>
        <comment>EinstGroup item 0</comment>
        <translation>  Potentiometer</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="155"/>
        <source>  Potentiometer</source>
        <comment>AnalogEinGroup item 0</comment>
        <translation>  Potentiometer</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="156"/>
        <source>  Potentiometer</source>
        <comment>PEinGroup item 0</comment>
        <translation>  Potentiometer</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="157"/>
        <source>  Programmierbar</source>
        <comment>EinstGroup item 1</comment>
        <translation>  Programmeerbaar</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="158"/>
        <source>  Ausgangszustand  </source>
        <comment>ZustandGroup</comment>
        <translation>  Uitgangstoestand  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="159"/>
        <source>  gespeichert</source>
        <comment>ZustandGroup item 0</comment>
        <translation>  vastgehouden</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="160"/>
        <source>  nicht gespeichert</source>
        <comment>ZustandGroup item 1</comment>
        <translation>  niet vastgehouden</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="161"/>
        <source>Blindzone</source>
        <comment>BZlabel</comment>
        <translation>Dode zone</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="162"/>
        <source>Erfassungsbereich</source>
        <comment>EBlabel</comment>
        <translation>Detectiebereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="163"/>
        <source>Mittelwert</source>
        <comment>MWlabel</comment>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="164"/>
        <source>Mittelwert Reduziert</source>
        <comment>MWRedLabel</comment>
        <translation>Gemiddelde gereduceerd</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="165"/>
        <source>Mittelwert Reduziert Bereich</source>
        <comment>MWBerLabel</comment>
        <translation>Gemiddelde gereduceerd bereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="166"/>
        <source>Dämpfung</source>
        <comment>VSlabel</comment>
        <translation>Demping</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="167"/>
        <source>  Hysterese  </source>
        <comment>HYEgroup</comment>
        <translation>  Hysterese  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="168"/>
        <source>  normal</source>
        <comment>HYEgroup item 0</comment>
        <translation>  normaal</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="169"/>
        <source>  normal</source>
        <comment>FRQGroup item 0</comment>
        <translation>  normaal</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="170"/>
        <source>  erweitert</source>
        <comment>HYEgroup item 1</comment>
        <translation>  uitgebreid</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="171"/>
        <source>  Temperaturkompensation  </source>
        <comment>TEMPgroup</comment>
        <translation>  Temperatuurcompensatie  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="172"/>
        <source>  Ein</source>
        <comment>TEMPgroup item 0</comment>
        <translation>  In</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="173"/>
        <source>  Aus</source>
        <comment>TEMPgroup item 1</comment>
        <translation>  Uit</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="174"/>
        <source>  Schaltfrequenz  </source>
        <comment>FRQGroup</comment>
        <translation>  Schakelfrequentie  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="175"/>
        <source>  schnell</source>
        <comment>FRQGroup item 1</comment>
        <translation>  snel</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="176"/>
        <source> Ausgangsfrequenz </source>
        <comment>FOutGroup</comment>
        <translation> Uitgangsfrequentie </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="177"/>
        <source>  niedrig</source>
        <comment>FOutGroup item 0</comment>
        <translation>  laag</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="178"/>
        <source>  hoch</source>
        <comment>FOutGroup item 1</comment>
        <translation>  hoog</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="179"/>
        <source>Anfang Analogwert</source>
        <comment>AAlabel</comment>
        <translation>Begin analoge waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="180"/>
        <source>Ende Analogwert</source>
        <comment>AElabel</comment>
        <translation>Einde analoge waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="181"/>
        <source>  Kennlinie  </source>
        <comment>KennGroup</comment>
        <translation>  Karakteristiek  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="182"/>
        <source>  steigend</source>
        <comment>KennGroup item 0</comment>
        <translation>  stijgend</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="183"/>
        <source>  steigend</source>
        <comment>PKennGroup item 0</comment>
        <translation>  stijgend</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="184"/>
        <source>  fallend</source>
        <comment>KennGroup item 1</comment>
        <translation>  dalend</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="185"/>
        <source>  fallend</source>
        <comment>PKennGroup item 1</comment>
        <translation>  dalend</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="186"/>
        <source>  programmierbar</source>
        <comment>AnalogEinGroup item 1</comment>
        <translation>  programmeerbaar</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="187"/>
        <source>  programmierbar</source>
        <comment>PEinGroup item 1</comment>
        <translation>  programmeerbaar</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="188"/>
        <source>  Strombereich  </source>
        <comment>StromGroup</comment>
        <translation>  Stroombereik  </translation>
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
        <translation>  Schakeluitgang  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="192"/>
        <source>  Analogausgang  </source>
        <comment>AnalogBox</comment>
        <translation>  Analooguitgang  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="193"/>
        <source>  PWM-Ausgang  </source>
        <comment>PWMBox</comment>
        <translation>  PWM-Uitgang  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="194"/>
        <source>Min. PWM</source>
        <comment>MinPlabel</comment>
        <translation>Min. PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="195"/>
        <source>Max. PWM</source>
        <comment>MaxPlabel</comment>
        <translation>Max. PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="196"/>
        <source>Anfang PWM Wert</source>
        <comment>anfPlabel</comment>
        <translation>Begin PWM-waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="197"/>
        <source>Ende PWM Wert</source>
        <comment>endPlabel</comment>
        <translation>Einde PWM-waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="198"/>
        <source>Frequenz</source>
        <comment>frqPlabel</comment>
        <translation>Frequentie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="199"/>
        <source>min%</source>
        <comment>minProLabel</comment>
        <translation>min%</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="200"/>
        <source>max%</source>
        <comment>maxProLabel</comment>
        <translation>max%</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="201"/>
        <source>Kennlinie</source>
        <comment>PKennGroup</comment>
        <translation>Karakteristiek</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="202"/>
        <source>Einstellung</source>
        <comment>PEinGroup</comment>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="203"/>
        <source>PWM-Bereich</source>
        <comment>pBereichGroup</comment>
        <translation>PWM-bereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="204"/>
        <source>  Default</source>
        <comment>pBereichGroup item 0</comment>
        <translation>  Standaard</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="205"/>
        <source>  User</source>
        <comment>pBereichGroup item 1</comment>
        <translation>  Gebruiker</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="206"/>
        <source>Hysterese für Smin</source>
        <comment>HY2label</comment>
        <translation>Hysterese voor Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="207"/>
        <source> Lernfreigabe </source>
        <comment>TeachGroupe</comment>
        <translation> Lernfreigabe </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="208"/>
        <source>  Leer Smin</source>
        <comment>TeachGroupe item 0</comment>
        <translation>  Leeg Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="209"/>
        <source>  Voll Smax</source>
        <comment>TeachGroupe item 1</comment>
        <translation>  Vol Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="210"/>
        <source>  gesperrt</source>
        <comment>TeachGroupe item 2</comment>
        <translation>  vergrendeld</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="213"/>
        <source>Interface an COM1</source>
        <comment>kCOM1</comment>
        <translation>Interface aan COM1</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="214"/>
        <source>Interface an COM2</source>
        <comment>kCom2</comment>
        <translation>Interface aan COM2</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="215"/>
        <source>Kein Interface angeschlossen.</source>
        <comment>kDemo</comment>
        <translation>Geen Interface aangesloten.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="216"/>
        <source>Automatische Erkennung</source>
        <comment>kAuto</comment>
        <translation>Automatische herkenning</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="217"/>
        <source>Varno 2</source>
        <comment>DemoWahl tab 0</comment>
        <translation>Varno 2</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="218"/>
        <source>Varno 3</source>
        <comment>DemoWahl tab 1</comment>
        <translation>Varno 3</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="219"/>
        <source>Varno M18</source>
        <comment>DemoWahl tab 2</comment>
        <translation>Varno M18</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="220"/>
        <source> 6 .. 30cm  / Schaltausgang</source>
        <comment>DL7400</comment>
        <translation> 6 .. 30cm  / Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="221"/>
        <source>20 .. 130cm / Schaltausgang</source>
        <comment>DL7200</comment>
        <translation>20 .. 130cm / Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="222"/>
        <source>40 .. 300cm / Schaltausgang</source>
        <comment>DL7120</comment>
        <translation>40 .. 300cm / Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="223"/>
        <source>60 .. 600cm / Schaltausgang</source>
        <comment>DL780</comment>
        <translation>60 .. 600cm / Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="224"/>
        <source> 6 .. 30cm  / Schalt- und Analogausgang</source>
        <comment>DL8400</comment>
        <translation> 6 .. 30cm  / Schakel- en analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="225"/>
        <source>20 .. 130cm / Schalt- und Analogausgang</source>
        <comment>DL8200</comment>
        <translation>20 .. 130cm / Schakel- en analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="226"/>
        <source>40 .. 300cm / Schalt- und Analogausgang</source>
        <comment>DL8120</comment>
        <translation>40 .. 300cm / Schakel- en analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="227"/>
        <source>60 .. 600cm / Schalt- und Analogausgang</source>
        <comment>DL880</comment>
        <translation>60 .. 600cm / Schakel- en analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="228"/>
        <source> 1 .. 10 m  / Schalt- und Analogausgang</source>
        <comment>DL860</comment>
        <translation> 1 .. 10 m  / Schakel- en analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="229"/>
        <source> 5 .. 30cm  / Schaltausgang</source>
        <comment>DK400S</comment>
        <translation> 5 .. 30cm  / Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="230"/>
        <source>15 .. 100cm / Schaltausgang</source>
        <comment>DK200S</comment>
        <translation>15 .. 100cm / Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="231"/>
        <source> 5 .. 30cm  / Analogausgang</source>
        <comment>DK400A</comment>
        <translation> 5 .. 30cm  / Analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="232"/>
        <source>15 .. 100cm / Analogausgang</source>
        <comment>DK200A</comment>
        <translation>15 .. 100cm / Analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="233"/>
        <source> 5 .. 30cm  / Frequenzausgang</source>
        <comment>DK400F</comment>
        <translation> 5 .. 30cm  / Frequentie-uitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="234"/>
        <source>15 .. 100cm / Frequenzausgang</source>
        <comment>DK200F</comment>
        <translation>15 .. 100cm / Frequentie-uitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="235"/>
        <source> 5 .. 30cm / PWM-Ausgang</source>
        <comment>DK400P</comment>
        <translation> 5 .. 30cm / PWM-Uitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="236"/>
        <source>15 .. 100cm / PWM-Ausgang</source>
        <comment>DK200P</comment>
        <translation>15 .. 100cm / PWM-Uitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="239"/>
        <source>Messen Ein</source>
        <comment>sbMeEin hint</comment>
        <translation>Meten Aan</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="240"/>
        <source>Messen Aus</source>
        <comment>SbMeAus hint</comment>
        <translation>Meten Uit</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="241"/>
        <source>Datei mit Sensor Daten öffnen</source>
        <comment>sbOpen hint</comment>
        <translation>Bestand met DUXO data openen</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="242"/>
        <source>Datei mit Sensor Daten speichern</source>
        <comment>sbSave hint</comment>
        <translation>Bestand met DUXO data opslaan</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="243"/>
        <source>Sensor Daten ausdrucken</source>
        <comment>sbPrint hint</comment>
        <translation>DUXO data afdrukken</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="244"/>
        <source>Sensor neu auslesen</source>
        <comment>sbIn hint</comment>
        <translation>DUXO nieuw uitlezen</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="245"/>
        <source>Aktuelle Werte des Sensors anzeigen</source>
        <comment>sbTab hint</comment>
        <translation>Actuele waarden van de DUXO tonen</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="246"/>
        <source>Sensor mit der SPS verbinden</source>
        <comment>sbSPS hint</comment>
        <translation>DUXO met de PLC verbinden</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="247"/>
        <source>Sensor mit dem Interface verbinden</source>
        <comment>sbInter hint</comment>
        <translation>DUXO met de Interface verbinden</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="248"/>
        <source>Helptexte anzeigen</source>
        <comment>sbHelp hint</comment>
        <translation>Helpteksten tonen</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="249"/>
        <source>Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>saLI hint</comment>
        <translation>Om het begin van het schakelbereik in te stellen sleept u het symbool naar een nieuwe waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="250"/>
        <source>Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>saAnf hint</comment>
        <translation>Om het begin van het schakelbereik in te stellen sleept u het symbool naar een nieuwe waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="251"/>
        <source>Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>seLI hint</comment>
        <translation>Om het einde van het schakelbereik in te stellen sleept u het symbool naar een nieuwe waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="252"/>
        <source>Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>seAnf hint</comment>
        <translation>Om het einde van het schakelbereik in te stellen sleept u het symbool naar een nieuwe waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="253"/>
        <source>Zum Einstellen des Anfang des Analogbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>aaLi hint</comment>
        <translation>Om het begin van het analoge bereik in te stellen sleept u het symbool naar een nieuwe waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="254"/>
        <source>Zum Einstellen des Ende des Analogbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>aeLi hint</comment>
        <translation>Om het einde van het analoge bereik in te stellen sleept u het symbool naar een nieuwe waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="255"/>
        <source>Anfang Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG</source>
        <comment>SAFeld hint</comment>
        <translation>Begin schakelbereik ; instelling op het niveau SCHAKELUITGANG</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="256"/>
        <source>Ende Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG</source>
        <comment>SEFeld hint</comment>
        <translation>Einde schakelbereik ; instelling op het niveau SCHAKELUITGANG</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="257"/>
        <source>Anfang Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG</source>
        <comment>AAfeld hint</comment>
        <translation>Begin analoog bereik ; instelling op het niveau ANALOOGUITGANG</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="258"/>
        <source>Ende Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG</source>
        <comment>AEfeld hint</comment>
        <translation>Einde analoog bereik ; instelling op het niveau ANALOOGUITGANG</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="259"/>
        <source>Entfernung als Strom- bzw. Spannungswert</source>
        <comment>anaFeld hint</comment>
        <translation>Afstand als stroom- of spanningswaarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="260"/>
        <source>Blindzone ; Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>NBmarke hint</comment>
        <translation>Dode zone ; instelling op het niveau INSTELLING</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="261"/>
        <source>Blindzone ; Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>NBfeld hint</comment>
        <translation>Dode zone ; instelling op het niveau INSTELLING</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="262"/>
        <source>Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>EBmarke hint</comment>
        <translation>Detectiebereik : instelling op het niveau INSTELLING</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="263"/>
        <source>Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>EBFeld hint</comment>
        <translation>Detectiebereik : instelling op het niveau INSTELLING</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="264"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>VSedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="265"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>EBedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="266"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="267"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>BZedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="268"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>SAedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="269"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>SEedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="270"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>HYedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="271"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>AAedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="272"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>AEedit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="273"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWRedEdit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="274"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWBerEdit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="275"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>HY2edit hint</comment>
        <translation>Geeft u een nieuwe waarde in en drukt u op Enter</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="276"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>SAlabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="277"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>SElabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="278"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HYlabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="279"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>BZlabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="280"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>EBlabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="281"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWlabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="282"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>VSlabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="283"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AAlabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="284"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AElabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="285"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWRedLabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="286"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWBerLabel hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="287"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HY2label hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="288"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AusgangGroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="289"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>EinstGroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="290"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>ZustandGroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="291"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HYEgroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="292"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>TEMPgroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="293"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>FRQGroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="294"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>KennGroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="295"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AnalogEinGroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="296"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>StromGroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="297"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>FOutGroup hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="298"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>TeachGroupe hint</comment>
        <translation>Drukt u de Rechtse muisknop voor Hulpfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="301"/>
        <source>Hilfe</source>
        <comment>SchaltHilfe</comment>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="302"/>
        <source>Hilfe</source>
        <comment>EinHilfe</comment>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="303"/>
        <source>Hilfe</source>
        <comment>AnalogHilfe</comment>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="304"/>
        <source>Anfang Schaltbereich</source>
        <comment>SApopup</comment>
        <translation>Begin schakelbereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="305"/>
        <source>Ende Schaltbereich</source>
        <comment>SEpopup</comment>
        <translation>Einde schakelbereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="306"/>
        <source>Hysterese</source>
        <comment>HYpopup</comment>
        <translation>Hysterese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="307"/>
        <source>Hysterese</source>
        <comment>HYErwPopup</comment>
        <translation>Hysterese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="308"/>
        <source>Ausgangsfunktion</source>
        <comment>Auspopup</comment>
        <translation>Uitgangsfunctie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="309"/>
        <source>Einstellung</source>
        <comment>SchaltEinPopup</comment>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="310"/>
        <source>Einstellung</source>
        <comment>AEinpopup</comment>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="311"/>
        <source>Ausgangszustand</source>
        <comment>AusZuPopUp</comment>
        <translation>Uitgangstoestand</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="312"/>
        <source>Anfang Analogwert</source>
        <comment>AApopup</comment>
        <translation>Begin analoge waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="313"/>
        <source>Ende Analogwert</source>
        <comment>AEpopup</comment>
        <translation>Einde analoge waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="314"/>
        <source>Kennlinie</source>
        <comment>kennPopup</comment>
        <translation>Karakteristiek</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="315"/>
        <source>Strombereich</source>
        <comment>StromPopup</comment>
        <translation>Stroombereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="316"/>
        <source>Hysterese für Smin</source>
        <comment>HYminPopUp</comment>
        <translation>Hysterese voor Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="317"/>
        <source>Lernfreigabe</source>
        <comment>TeachPopUp</comment>
        <translation>Lernfreigabe</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="318"/>
        <source>Mittelwert Reduziert</source>
        <comment>MWRedPopup</comment>
        <translation>Gemiddelde gereduceerd</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="319"/>
        <source>Bereich</source>
        <comment>MWBerPopup</comment>
        <translation>Bereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="320"/>
        <source>Blindzone</source>
        <comment>BZpopup</comment>
        <translation>Dode zone</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="321"/>
        <source>Erfassungsbereich</source>
        <comment>EBpopup</comment>
        <translation>Detectiebereik</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="322"/>
        <source>Mittelwert</source>
        <comment>MWpopup</comment>
        <translation>Gemiddelde waarde</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="323"/>
        <source>Dämpfung</source>
        <comment>VSpopup</comment>
        <translation>Demping</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="324"/>
        <source>Temperaturkompensation</source>
        <comment>TempPopup</comment>
        <translation>Temperatuurcompensatie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="325"/>
        <source>Schaltfrequenz</source>
        <comment>FrqPopup</comment>
        <translation>Schakelfrequentie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="326"/>
        <source>Ausgangsfrequenz</source>
        <comment>AusFrqPopUp</comment>
        <translation>Uitgangsfrequentie</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="329"/>
        <source>Potentiometer Einstellfehler</source>
        <comment>fFehlermeldung</comment>
        <translation>Potentiometer instelfout</translation>
    </message>
</context>
<context>
    <name>Verbindungsstatus</name>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="339"/>
        <location filename="../mainwin/zbhaupt.cpp" line="72"/>
        <source>Prüfsummefehler</source>
        <translation>Checksumfout</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="340"/>
        <location filename="../mainwin/zbhaupt.cpp" line="73"/>
        <source>Kommunikationsfehler PC-KELVARO</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="341"/>
        <location filename="../mainwin/zbhaupt.cpp" line="74"/>
        <source>Falscher Typ oder kein Sensor vorhanden</source>
        <translation>Foutief type of geen DUXO aangesloten</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="342"/>
        <location filename="../mainwin/zbhaupt.cpp" line="75"/>
        <source>Sensor fehlt</source>
        <translation>DUXO ontbreekt</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="343"/>
        <location filename="../mainwin/zbhaupt.cpp" line="76"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>DUXO en Interface synchroniseren</translation>
    </message>
</context>
<context>
    <name>WertVonDUXOHolen</name>
    <message>
        <location filename="../link/kvxRS232.cpp" line="178"/>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="179"/>
        <source>Fehler 5 Gesendet:</source>
        <translation>Fout 5 Verzonden:</translation>
    </message>
</context>
<context>
    <name>WerteUmrechnenN</name>
    <message>
        <location filename="../link/kvxAnzeige.cpp" line="113"/>
        <source>Füllstands Software</source>
        <comment>HYlabel</comment>
        <translation>Level Control</translation>
    </message>
    <message>
        <location filename="../link/kvxAnzeige.cpp" line="115"/>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Hysterese</translation>
    </message>
</context>
<context>
    <name>Wertdialog</name>
    <message>
        <source>Anzahl der Messungen</source>
        <translation>Aantal metingen</translation>
    </message>
    <message>
        <source>Min PWM</source>
        <translation>Min PWM</translation>
    </message>
    <message>
        <source>Max.PWM</source>
        <translation>Max.PWM</translation>
    </message>
    <message>
        <source>PWM Frequenz</source>
        <translation>PWM-frequentie</translation>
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
        <translation>tot</translation>
    </message>
    <message>
        <source>Eingestellt ist : </source>
        <translation>Ingesteld is : </translation>
    </message>
    <message>
        <source>Geben Sie einen Wert </source>
        <translation>Geef een waarde </translation>
    </message>
    <message>
        <source>zwischen </source>
        <translation>tussen </translation>
    </message>
    <message>
        <source> und </source>
        <translation> en </translation>
    </message>
    <message>
        <source> ein.</source>
        <translation> in.</translation>
    </message>
    <message>
        <source>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Foute invoer! Alleen getallen zijn toegestaan !</translation>
    </message>
    <message>
        <source>Bereichsüberschreitung !</source>
        <translation>Bereik overschreden !</translation>
    </message>
    <message>
        <source>Einstellung nur über Poti möglich.<byte value="xd"/>Funktionsmaske automatisch ändern ?</source>
        <translation>Instelling alleen via potentiometer mogelijk.<byte value="xd"/>Functiemasker automatisch wijzigen ?</translation>
    </message>
    <message>
        <source>Mittelwert Reduziert</source>
        <translation>Gemiddelde gereduceerd</translation>
    </message>
    <message>
        <source>PWM-Frequenz</source>
        <translation>PWM-frequentie</translation>
    </message>
    <message>
        <source>min%</source>
        <translation>min%</translation>
    </message>
    <message>
        <source>max%</source>
        <translation>max%</translation>
    </message>
    <message>
        <source>minPWM</source>
        <translation>minPWM</translation>
    </message>
    <message>
        <source>maxPWM</source>
        <translation>maxPWM</translation>
    </message>
    <message>
        <source>Anfang PWM Wert</source>
        <translation>Begin PWM-waarde</translation>
    </message>
    <message>
        <source>Ende PWM Wert</source>
        <translation>Einde PWM-waarde</translation>
    </message>
    <message>
        <source>Anfang Schaltbereich</source>
        <translation>Begin schakelbereik</translation>
    </message>
    <message>
        <source>Vollmeldung Smax</source>
        <translation>Volmelding Smax</translation>
    </message>
    <message>
        <source>Ende Schaltbereich</source>
        <translation>Einde schakelbereik</translation>
    </message>
    <message>
        <source>Leermeldung Smin</source>
        <translation>Leegmelding Smin</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Hysterese für Smax</source>
        <translation>Hysterese voor Smax</translation>
    </message>
    <message>
        <source>Hysterese für Smin</source>
        <translation>Hysterese voor Smin</translation>
    </message>
    <message>
        <source>Blindzone</source>
        <translation>Dode zone</translation>
    </message>
    <message>
        <source>Erfassungsbereich</source>
        <translation>Detectiebereik</translation>
    </message>
    <message>
        <source>Anfang Analogwert</source>
        <translation>Begin analoge waarde</translation>
    </message>
    <message>
        <source>Ende Analogwert</source>
        <translation>Einde analoge waarde</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Gemiddelde waarde</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Demping</translation>
    </message>
</context>
<context>
    <name>BereichReduziertEingeben</name>
    <message>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Reduz. Bereich:</source>
        <translation>Resolutie overschreden !<byte value="xd"/>Nieuw gereduceerd bereik:</translation>
    </message>
</context>
<context>
    <name>DaempfungEingeben</name>
    <message>
        <source>Veränderung der Empfindlichkeit<byte value="xd"/>Geringere Reichweite möglich.</source>
        <translation>Verandering van de gevoeligheid<byte value="xd"/>Kleiner bereik mogelijk.</translation>
    </message>
</context>
<context>
    <name>FuellstandUmschalten</name>
    <message>
        <source>Wollen Sie den Füllstandsmodus<byte value="xd"/>einschalten ?</source>
        <translation>Wilt u de niveaumodus<byte value="xd"/>inschakelen ?</translation>
    </message>
    <message>
        <source>Wollen Sie den Füllstandsmodus<byte value="xd"/>ausschalten ?</source>
        <translation>Wilt u de niveaumodus<byte value="xd"/>uitschakelen ?</translation>
    </message>
    <message>
        <source>Füllstands Software</source>
        <comment>HYlabel</comment>
        <translation>Level Control</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Hysterese</translation>
    </message>
</context>
<context>
    <name>kvx::TAboutBox</name>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="114"/>
        <source>Version </source>
        <translation>Versie </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="116"/>
        <source>Firma: </source>
        <translation>Firma: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="117"/>
        <source>Abt: </source>
        <translation>Afd: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="118"/>
        <source>Name: </source>
        <translation>Naam: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="119"/>
        <source>Ort: </source>
        <translation>Plaats: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="120"/>
        <source>Straße: </source>
        <translation>Straat: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="121"/>
        <source>Land:</source>
        <translation>Land:</translation>
    </message>
</context>
<context>
    <name>kvx::TAlertForm</name>
    <message>
        <location filename="../link/Zbalert.cpp" line="110"/>
        <source>Kommunikation</source>
        <translation>Communicatie</translation>
    </message>
</context>
<context>
    <name>kvx::TInputDialog</name>
    <message>
        <location filename="../mainwin/Zbinput.cpp" line="76"/>
        <location filename="../mainwin/Zbinput.cpp" line="93"/>
        <source>Abbruch</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>kvx::TKVXFORM</name>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="38"/>
        <source>Geladene Daten überschreiben die Sensor Parameter !<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Geladen gegevens overschrijven de DUXO parameters !<byte value="xd"/>DUXO programmeren ?</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="207"/>
        <source>Interface nicht aktiv.</source>
        <translation>Interface niet actief.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="331"/>
        <source>Sensor neu auslesen</source>
        <translation>DUXO nieuw uitlezen</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="443"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="443"/>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="500"/>
        <source>Ausrichthilfe einschalten 8 bit</source>
        <translation>Uitlijnhulp inschakelen 8 bit</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="501"/>
        <source>Ausrichthilfe einschalten 12 bit</source>
        <translation>Uitlijnhulp inschakelen 12 bit</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="502"/>
        <source>Ausrichthilfe ausschalten</source>
        <translation>Uitlijnhulp uitschakelen</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptFelder.cpp" line="206"/>
        <source>möglich: </source>
        <translation>mogelijk: </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZiehen.cpp" line="0"/>
        <source>Neuer Wert : </source>
        <translation>Nieuwe waarde : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZiehen.cpp" line="0"/>
        <source>Soll dieser Wert programmiert werden ?</source>
        <translation>Moet deze waarde geprogrammeerd worden ?</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="345"/>
        <source>Sie haben die Funktion &quot;Programm beenden&quot; gewählt.<byte value="xd"/>Wollen Sie KELVARO wirklich beenden ?</source>
        <translation>U heeft de Functie &quot;Programma beëindigen&quot; gekozen.<byte value="xd"/>Wilt u KELVARO werkelijk beëindigen ?</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="348"/>
        <location filename="../mainwin/zbhaupt.cpp" line="821"/>
        <source>Kommunikation Sensor - Interface ausgeschaltet.<byte value="xd"/>Einschalten über Taste [EIN] in der Menüleiste.<byte value="xd"/>Programmierung des Sensor ist möglich.</source>
        <translation>Communicatie DUXO - Interface Uitgeschakeld.<byte value="xd"/>Inschakelen met knop [IN] in de Menulijst.<byte value="xd"/>Programmering van de DUXO is mogelijk.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="350"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1471"/>
        <source> ----   Messen Aus   ---- </source>
        <translation> ----   Meten Uit   ---- </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="108"/>
        <source>KELVARO Interface an COM1 suchen.</source>
        <translation>KELVARO Interface aan COM1 zoeken.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="109"/>
        <source>KELVARO Interface an COM2 suchen.</source>
        <translation>KELVARO Interface aan COM2 zoeken.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptStart.cpp" line="560"/>
        <source>COM%1 öffnen</source>
        <translation>COM%1 openen</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptStart.cpp" line="564"/>
        <source>COM%1 Schnittstelle nicht bereit</source>
        <translation>COM%1-poort niet gereed</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="110"/>
        <source>KELVARO Interface an COM3 suchen.</source>
        <translation>KELVARO Interface aan COM3 zoeken.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="111"/>
        <source>KELVARO Interface an COM4 suchen.</source>
        <translation>KELVARO Interface aan COM4 zoeken.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="298"/>
        <source>Alle Schnittstellen werden geprüft.</source>
        <translation>Alle poorten worden gecontroleerd.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="300"/>
        <source>Interface an der seriellen Schnittstelle COM1 aktivieren.<byte value="xd"/>Ein Sonar-Sensor muß am Interface angeschlossen sein!</source>
        <translation>Interface aan de seriële poort COM1 activeren.<byte value="xd"/>Een ultrasone DUXO moet op de Interface aangesloten zijn!</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="302"/>
        <source>Interface an der seriellen Schnittstelle COM2 aktivieren.<byte value="xd"/>Ein Sonar-Sensor muß am Interface angeschlossen sein!</source>
        <translation>Interface aan de seriële poort COM2 activeren.<byte value="xd"/>Een ultrasone DUXO moet op de Interface aangesloten zijn!</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="303"/>
        <source>KELVARO im DEMO-MODE starten.<byte value="xd"/>Datensätze von Disk können gelesen werden.</source>
        <translation>KELVARO in DEMO-MODUS starten.<byte value="xd"/>Datasets kunnen van disk gelezen worden.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="317"/>
        <source>KELVARO Spezial : </source>
        <translation>KELVARO Speciaal : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="318"/>
        <location filename="../mainwin/zbhaupt.cpp" line="864"/>
        <source>KELVARO für Windows </source>
        <translation>KELVARO voor Windows </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="410"/>
        <source>Versuche Autostart an COM1</source>
        <translation>Probeer autostart aan COM1</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="412"/>
        <source>Versuche Autostart an COM2</source>
        <translation>Probeer autostart aan COM2</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="418"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1517"/>
        <source>Wählen Sie eine Schnittstelle oder den Demo-Modus, wenn kein Interface angeschlossen ist.</source>
        <translation>Kies een poort, of de demo-modus als er geen Interface aangesloten is.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="468"/>
        <source>Wählen Sie einen Typ aus :</source>
        <translation>Kies een type :</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="531"/>
        <source>Fehler : Falscher Sensor Typ.</source>
        <translation>Fout : foutief DUXO type.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="533"/>
        <source>Kein Interface gefunden.</source>
        <translation>Geen Interface gevonden.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="631"/>
        <source>Wird ein COM Schnittstelle gefunden, <byte value="xd"/>dann wird sie für den automatischen Start gespeichert.</source>
        <translation>Wordt een COM-poort gevonden, <byte value="xd"/>dan wordt deze voor de automatische start opgeslagen.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="861"/>
        <source>KELVARO Spezial </source>
        <translation>KELVARO Speciaal </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="864"/>
        <source>/ Sensor : </source>
        <translation>/ DUXO : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Schaltausgang</source>
        <translation>Schakeluitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Einstellung</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Analogausgang</source>
        <translation>Analooguitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>PWM-Ausgang</source>
        <translation>PWM-Uitgang</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1022"/>
        <source>  Reaktionsgeschwindigkeit  </source>
        <translation>  Reactiesnelheid  </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1113"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1119"/>
        <source>Vollmeldung Smax</source>
        <translation>Volmelding Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1114"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1120"/>
        <source>Leermeldung Smin</source>
        <translation>Leegmelding Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1115"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1121"/>
        <source>Hysterese für Smax</source>
        <translation>Hysterese voor Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1116"/>
        <source>  Ausgang Smin  </source>
        <translation>  Uitgang Smin  </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1117"/>
        <source>Ausgang Smin</source>
        <translation>Uitgang Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1118"/>
        <source>Mittelwert Standard</source>
        <translation>Gemiddelde standaard</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1152"/>
        <source>Mittelwert Reduziert Bereich: </source>
        <translation>Gereduceerd bereik: </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1152"/>
        <source> mm   --- </source>
        <translation> mm   --- </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1459"/>
        <source>Kommunikation</source>
        <translation>Communicatie</translation>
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
        <translation>Programmeren</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Geben Sie die Adresse des angeschlossenen Sensor ein, sowie die</source>
        <translation>Voer het adres van de aangesloten DUXO in, en het</translation>
    </message>
    <message>
        <source>Anzahl aller Sensoren, die zusammenarbeiten sollen.</source>
        <translation>aantal van alle DUXO's die moeten samenwerken.</translation>
    </message>
    <message>
        <source>Danach programmieren Sie den Sensor mit der entsprechenden Taste.</source>
        <translation>Programmeer daarna de DUXO met de betreffende knop.</translation>
    </message>
    <message>
        <source>Damit die Zusammenschaltung der Sonar Sensoren richtig funktioniert,</source>
        <translation>Opdat de koppeling van de sonar-DUXO's goed werkt,</translation>
    </message>
    <message>
        <source>müssen Sie die anderen Sensoren auch mit den entsprechenden Adressen programmieren.</source>
        <translation>moet u ook de andere DUXO's met de betreffende adressen programmeren.</translation>
    </message>
    <message>
        <source>Summe aller Sensoren:</source>
        <translation>Totaal aantal DUXO's:</translation>
    </message>
    <message>
        <source>Adresse des angeschlossenen Sensors:</source>
        <translation>Adres van de aangesloten DUXO:</translation>
    </message>
    <message>
        <source>Multiplex Anzahl :<byte value="xd"/>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Multiplex aantal :<byte value="xd"/>Foute invoer! Alleen getallen zijn toegestaan !</translation>
    </message>
    <message>
        <source>Multiplex Anzahl :<byte value="xd"/>Bereichsüberschreitung !<byte value="xd"/>möglich: 1..10</source>
        <translation>Multiplex aantal :<byte value="xd"/>Bereik overschreden !<byte value="xd"/>mogelijk: 1..10</translation>
    </message>
    <message>
        <source>Multiplex Adresse :<byte value="xd"/>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Multiplex adres :<byte value="xd"/>Foute invoer! Alleen getallen zijn toegestaan !</translation>
    </message>
    <message>
        <source>Multiplex Adresse :<byte value="xd"/>Bereichsüberschreitung !<byte value="xd"/>möglich: 1..10</source>
        <translation>Multiplex adres :<byte value="xd"/>Bereik overschreden !<byte value="xd"/>mogelijk: 1..10</translation>
    </message>
    <message>
        <source>Soll die neue Einstellung programmiert werden ?</source>
        <translation>Moet de nieuwe instelling geprogrammeerd worden ?</translation>
    </message>
</context>
<context>
    <name>kvx::TMathForm</name>
    <message>
        <source>Auswertung</source>
        <translation>Uitlezing</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Aantal:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Bestehende Datei : </source>
        <translation>Bestaand bestand : </translation>
    </message>
    <message>
        <source>Soll die Datei überschrieben werden ?</source>
        <translation>Moet het bestand overschreven worden ?</translation>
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
        <translation>Close Error Write %1 : opnamebestand</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichernAlt</name>
    <message>
        <source>Data Store Alt mit falscher Kennung</source>
        <translation>Data Store Alt met verkeerde kenmerk</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichernNeu</name>
    <message>
        <source>Data Store Neu mit falscher Kennung</source>
        <translation>Data Store Neu met verkeerde kenmerk</translation>
    </message>
</context>
<context>
    <name>DatensatzLadenAlt</name>
    <message>
        <source>Data Load Alt mit falscher Kennung</source>
        <translation>Data Load Alt met verkeerde kenmerk</translation>
    </message>
</context>
<context>
    <name>DatensatzLadenNeu</name>
    <message>
        <source>Data Load Neu mit falscher Kennung</source>
        <translation>Data Load Neu met verkeerde kenmerk</translation>
    </message>
    <message>
        <source>ACHTUNG !! Altes Datenformat!<byte value="xd"/>Wollen Sie die Daten laden ?</source>
        <translation>LET OP !! Oud gegevensformaat!<byte value="xd"/>Wilt u de gegevens laden ?</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichern</name>
    <message>
        <source>Bestehende Datei : %1<byte value="xd"/>Soll die Datei überschrieben werden ?</source>
        <translation>Bestaand bestand : %1<byte value="xd"/>Bestand overschrijven ?</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben / Öffnen %1</source>
        <translation>Bestandsfout : schrijven / openen %1</translation>
    </message>
    <message>
        <source>Daten werden gespeichert.</source>
        <translation>Gegevens worden opgeslagen.</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben %1 : %2</source>
        <translation>Bestandsfout : schrijven %1 : %2</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben / Schließen %1</source>
        <translation>Bestandsfout : schrijven / sluiten %1</translation>
    </message>
</context>
<context>
    <name>DatensatzLaden</name>
    <message>
        <source>Der Datensatz %1 kann nicht gelesen werden: %2<byte value="xd"/>Es wurden keine Daten übernommen.</source>
        <translation>De dataset %1 kan niet worden gelezen: %2<byte value="xd"/>Er zijn geen gegevens overgenomen.</translation>
    </message>
    <message>
        <source>Die Datei endet vor Zeile %1.</source>
        <translation>Het bestand eindigt vóór regel %1.</translation>
    </message>
    <message>
        <source>Zeile %1 ist keine Zahl.</source>
        <translation>Regel %1 is geen getal.</translation>
    </message>
    <message>
        <source>Zeile %1 ist größer als %2.</source>
        <translation>Regel %1 is groter dan %2.</translation>
    </message>
    <message>
        <source>Datei :%1<byte value="xd"/>Existiert nicht! </source>
        <translation>Bestand :%1<byte value="xd"/>Bestaat niet! </translation>
    </message>
    <message>
        <source>Datei Fehler : Lesen / Öffnen %1</source>
        <translation>Bestandsfout : lezen / openen %1</translation>
    </message>
    <message>
        <source>Lesefehler %1.</source>
        <translation>Leesfout %1.</translation>
    </message>
    <message>
        <source>Fehler : Datei mit falschen Sensor Typ</source>
        <translation>Fout : bestand met verkeerd DUXO-type </translation>
    </message>
    <message>
        <source>ACHTUNG !! Altes Datenformat!<byte value="xd"/>STROM- und SPANNUNGS-AUSGANG kann nicht unterschieden werden.<byte value="xd"/>Stellen Sie sicher, daß Sie nicht Daten eines Sensors mit STROM-AUSGANG in <byte value="xd"/>einen Sensor mit SPANNUNGS-AUSGANG oder umgekehrt laden !<byte value="xd"/>Wollen Sie die Daten laden ?<byte value="xd"/></source>
        <translation>LET OP !! Oud gegevensformaat!<byte value="xd"/>STROOM- en SPANNINGSUITGANG kunnen niet worden onderscheiden.<byte value="xd"/>Zorg ervoor dat u geen gegevens van een DUXO met STROOMUITGANG in <byte value="xd"/>een DUXO met SPANNINGSUITGANG laadt of omgekeerd !<byte value="xd"/>Wilt u de gegevens laden ?<byte value="xd"/></translation>
    </message>
    <message>
        <source>Achtung !! Gespeicherte Daten passen nicht zu erkanntem Sensor !<byte value="xd"/>Datenlesen wird abgebrochen !<byte value="xd"/></source>
        <translation>Let op !! Opgeslagen gegevens passen niet bij de herkende DUXO !<byte value="xd"/>Het lezen van de gegevens wordt afgebroken !<byte value="xd"/></translation>
    </message>
    <message>
        <source>Angeschlossen : Sonar Sensor mit Spannungsausgang 0..10V;</source>
        <translation>Aangesloten : DUXO sonar met spanningsuitgang 0..10V;</translation>
    </message>
    <message>
        <source>Daten für     :   &quot;     &quot;    mit Stromausgang 0..20mA / 4..20mA;</source>
        <translation>Gegevens voor :   &quot;     &quot;    met stroomuitgang 0..20mA / 4..20mA;</translation>
    </message>
    <message>
        <source>Angeschlossen :   &quot;     &quot;    mit Stromausgang 0..20mA / 4..20mA;</source>
        <translation>Aangesloten :   &quot;     &quot;    met stroomuitgang 0..20mA / 4..20mA;</translation>
    </message>
    <message>
        <source>Daten für     : Sonar Sensor mit Spannungsausgang 0..10V;</source>
        <translation>Gegevens voor : DUXO sonar met spanningsuitgang 0..10V;</translation>
    </message>
    <message>
        <source>Data load</source>
        <translation>Gegevens laden</translation>
    </message>
</context>
<context>
    <name>DatensatzOeffnen</name>
    <message>
        <source>Gespeicherte Notiz :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Geladene Daten überschreiben die Sensor Parameter !<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Opgeslagen notitie :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Geladen gegevens overschrijven de DUXO-parameters !<byte value="xd"/>DUXO programmeren ?</translation>
    </message>
    <message>
        <source>Sensor und Datensatz passen nicht zusammen.</source>
        <translation>DUXO en dataset passen niet bij elkaar.</translation>
    </message>
</context>
<context>
    <name>EditorDatensatzLesen</name>
    <message>
        <source>Datei existiert nicht</source>
        <translation>Bestand bestaat niet</translation>
    </message>
    <message>
        <source>Datei Fehler %1</source>
        <translation>Bestandsfout %1</translation>
    </message>
</context>
<context>
    <name>kvx::TFileForm</name>
    <message>
        <source>Firma: </source>
        <translation>Firma: </translation>
    </message>
    <message>
        <source>Abt: </source>
        <translation>Afd.: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Naam: </translation>
    </message>
    <message>
        <source>Ort: </source>
        <translation>Plaats: </translation>
    </message>
    <message>
        <source>Straße: </source>
        <translation>Straat: </translation>
    </message>
    <message>
        <source>Land:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Kurze Beschreibung (max. 10 Zeilen)</source>
        <translation>Korte beschrijving (max. 10 regels)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Informationen zum Datensatz</source>
        <translation>Informatie over de dataset</translation>
    </message>
    <message>
        <source>Kelvaro für Windows / Spezial Version  Ausdruck der Register</source>
        <translation>Kelvaro voor Windows / Speciale versie  Afdruk van de registers</translation>
    </message>
    <message>
        <source>Version: %1/ Typ: %2 B:%3</source>
        <translation>Versie: %1/ Type: %2 B:%3</translation>
    </message>
    <message>
        <source>Typ: %1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>Gedruckt: %1</source>
        <translation>Afgedrukt: %1</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Abt:</source>
        <translation>Afd.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Plaats:</translation>
    </message>
    <message>
        <source>Straße:</source>
        <translation>Straat:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>:  Nur Empfänger</source>
        <translation>:  Alleen ontvanger</translation>
    </message>
    <message>
        <source>:  Sender/Empfänger</source>
        <translation>:  Zender/ontvanger</translation>
    </message>
    <message>
        <source>:  Sensor gesperrt</source>
        <translation>:  DUXO geblokkeerd</translation>
    </message>
    <message>
        <source>:  Nur Sender</source>
        <translation>:  Alleen zender</translation>
    </message>
    <message>
        <source>:   Anf.Schalt. = %1 mm</source>
        <translation>:   Begin schak. = %1 mm</translation>
    </message>
    <message>
        <source>:   Ende Schalt.= %1 mm</source>
        <translation>:   Einde schak.= %1 mm</translation>
    </message>
    <message>
        <source>:   Blindzone   = %1 mm</source>
        <translation>:   Dode zone   = %1 mm</translation>
    </message>
    <message>
        <source>:   Erfass.Ber. = %1 mm</source>
        <translation>:   Meetbereik  = %1 mm</translation>
    </message>
    <message>
        <source>:   Hysterese   = %1 mm</source>
        <translation>:   Hysterese   = %1 mm</translation>
    </message>
    <message>
        <source>:   Mittelwert  = %1</source>
        <translation>:   Gemiddelde  = %1</translation>
    </message>
    <message>
        <source>:   Dämpfung    = %1</source>
        <translation>:   Demping     = %1</translation>
    </message>
    <message>
        <source>:   Anf.Analog  = %1 mm</source>
        <translation>:   Begin anal. = %1 mm</translation>
    </message>
    <message>
        <source>:   Ende Analog = %1 mm</source>
        <translation>:   Einde anal. = %1 mm</translation>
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
        <translation>:  snelle schakelfrequentie</translation>
    </message>
    <message>
        <source>:  normale Schaltfrequenz</source>
        <translation>:  normale schakelfrequentie</translation>
    </message>
    <message>
        <source>:  Fallende  Kennlinie</source>
        <translation>:  Dalende  karakteristiek</translation>
    </message>
    <message>
        <source>:  Steigende Kennlinie</source>
        <translation>:  Stijgende karakteristiek</translation>
    </message>
    <message>
        <source>:  Analog Kennlinie programmierbar</source>
        <translation>:  Analoge karakteristiek programmeerbaar</translation>
    </message>
    <message>
        <source>:  Analog Kennlinie einstellbar mit Poti</source>
        <translation>:  Analoge karakteristiek instelbaar met potmeter</translation>
    </message>
    <message>
        <source>:  Schaltzustand gespeichert</source>
        <translation>:  Schakeltoestand vastgehouden</translation>
    </message>
    <message>
        <source>:  Schaltzustand nicht gespeichert</source>
        <translation>:  Schakeltoestand niet vastgehouden</translation>
    </message>
    <message>
        <source>:  Schaltpunkte programmierbar</source>
        <translation>:  Schakelpunten programmeerbaar</translation>
    </message>
    <message>
        <source>:  Schaltpunkte einstellbar mit Potis</source>
        <translation>:  Schakelpunten instelbaar met potmeters</translation>
    </message>
    <message>
        <source>:  Ausgangsfunktion : Schliesser</source>
        <translation>:  Uitgangsfunctie : maakcontact</translation>
    </message>
    <message>
        <source>:  Ausgangsfunktion : Öffner</source>
        <translation>:  Uitgangsfunctie : verbreekcontact</translation>
    </message>
    <message>
        <source>:  Temp.Kompensation AN   </source>
        <translation>:  Temp.compensatie AAN   </translation>
    </message>
    <message>
        <source>:  Temp.Kompensation AUS  </source>
        <translation>:  Temp.compensatie UIT   </translation>
    </message>
    <message>
        <source>:  Erweiterte Hysterese   </source>
        <translation>:  Uitgebreide hysterese  </translation>
    </message>
    <message>
        <source>:  Normale Hysterese      </source>
        <translation>:  Normale hysterese      </translation>
    </message>
    <message>
        <source>:  Multiplex Anzahl : %1</source>
        <translation>:  Multiplex aantal : %1</translation>
    </message>
    <message>
        <source>:  Multiplex Adresse : %1</source>
        <translation>:  Multiplex adres : %1</translation>
    </message>
    <message>
        <source>:  PWM-Ausgang</source>
        <translation>:  PWM-uitgang</translation>
    </message>
</context>
</TS>
