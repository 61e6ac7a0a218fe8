<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>OptionUmschalten</name>
    <message>
        <source>Eingestellt: Schließer<byte value="xd"/>Ändern in: Öffner?</source>
        <translation>Impostato: normalmente aperto<byte value="xd"/>Cambiare in: normalmente chiuso ?</translation>
    </message>
    <message>
        <source>Eingestellt: Öffner<byte value="xd"/>Ändern in: Schließer ?</source>
        <translation>Impostato: normalmente chiuso<byte value="xd"/>Cambiare in: normalmente aperto ?</translation>
    </message>
    <message>
        <source>Eingestellt: Programmierbar<byte value="xd"/>Ändern in:  Potentiometer ?</source>
        <translation>Impostato: programmabile<byte value="xd"/>Cambiare in: potenziometro ?</translation>
    </message>
    <message>
        <source>Eingestellt: Potentiometer<byte value="xd"/>Ändern in:  Programmierbar ?</source>
        <translation>Impostato: potenziometro<byte value="xd"/>Cambiare in: programmabile ?</translation>
    </message>
    <message>
        <source>Eingestellt: nicht gespeichert<byte value="xd"/>Ändern in:  gespeichert ?</source>
        <translation>Impostato: non memorizzato<byte value="xd"/>Cambiare in: memorizzato ?</translation>
    </message>
    <message>
        <source>Eingestellt: gespeichert<byte value="xd"/>Ändern in:  nicht gespeichert ?</source>
        <translation>Impostato: memorizzato<byte value="xd"/>Cambiare in: non memorizzato ?</translation>
    </message>
    <message>
        <source>Eingestellt: %1 schnell<byte value="xd"/>Ändern in:  %1 normal ?</source>
        <translation>Impostato: %1 veloce<byte value="xd"/>Cambiare in: %1 normale ?</translation>
    </message>
    <message>
        <source>Eingestellt: %1 normal<byte value="xd"/>Ändern in:  %1 schnell ?</source>
        <translation>Impostato: %1 normale<byte value="xd"/>Cambiare in: %1 veloce ?</translation>
    </message>
    <message>
        <source>Eingestellt: Kennlinie fallend<byte value="xd"/>Ändern in: Kennlinie steigend ?</source>
        <translation>Impostato: caratteristica decrescente<byte value="xd"/>Cambiare in: caratteristica crescente ?</translation>
    </message>
    <message>
        <source>Eingestellt: Kennlinie steigend<byte value="xd"/>Ändern in: Kennlinie fallend ?</source>
        <translation>Impostato: caratteristica crescente<byte value="xd"/>Cambiare in: caratteristica decrescente ?</translation>
    </message>
    <message>
        <source>Eingestellt: programmierbar<byte value="xd"/>Ändern in: Potentiometer ?</source>
        <translation>Impostato: programmabile<byte value="xd"/>Cambiare in: potenziometro ?</translation>
    </message>
    <message>
        <source>Eingestellt: Potentiometer<byte value="xd"/>Ändern in: programmierbar ?</source>
        <translation>Impostato: potenziometro<byte value="xd"/>Cambiare in: programmabile ?</translation>
    </message>
    <message>
        <source>Eingestellt: 4..20mA<byte value="xd"/>Ändern in: 0..20mA ?</source>
        <translation>Impostato: 4..20mA<byte value="xd"/>Cambiare in: 0..20mA ?</translation>
    </message>
    <message>
        <source>Eingestellt: 0..20mA<byte value="xd"/>Ändern in: 4..20mA ?</source>
        <translation>Impostato: 0..20mA<byte value="xd"/>Cambiare in: 4..20mA ?</translation>
    </message>
    <message>
        <source>Eingestellt: Temperaturkompensation Aus<byte value="xd"/>Ändern in:  Temperaturkompensation Ein ?</source>
        <translation>Impostato: compensazione termica inattiva<byte value="xd"/>Cambiare in: compensazione termica attiva ?</translation>
    </message>
    <message>
        <source>Eingestellt: Temperaturkompensation Ein<byte value="xd"/>Ändern in:  Temperaturkompensation Aus ?</source>
        <translation>Impostato: compensazione termica attiva<byte value="xd"/>Cambiare in: compensazione termica inattiva ?</translation>
    </message>
    <message>
        <source>Eingestellt: PWM-Ausgang<byte value="xd"/>Ändern in:  Schaltausgang ?</source>
        <translation>Impostato: uscita PWM<byte value="xd"/>Cambiare in: uscita a contatti ?</translation>
    </message>
    <message>
        <source>Eingestellt: Hysterese normal<byte value="xd"/>Ändern in: Hysterese erweitert ?</source>
        <translation>Impostato: isteresi normale<byte value="xd"/>Cambiare in: isteresi estesa ?</translation>
    </message>
    <message>
        <source>Eingestellt: Hysterese erweitert<byte value="xd"/>Ändern in: Hysterese normal ?</source>
        <translation>Impostato: isteresi estesa<byte value="xd"/>Cambiare in: isteresi normale ?</translation>
    </message>
    <message>
        <source>Eingestellt: Ausgangsfrequenz hoch<byte value="xd"/>Ändern in: Ausgangsfrequenz niedrig ?</source>
        <translation>Impostato: frequenza di uscita alta<byte value="xd"/>Cambiare in: frequenza di uscita bassa ?</translation>
    </message>
    <message>
        <source>Eingestellt: Ausgangsfrequenz niedrig<byte value="xd"/>Ändern in: Ausgangsfrequenz hoch ?</source>
        <translation>Impostato: frequenza di uscita bassa<byte value="xd"/>Cambiare in: frequenza di uscita alta ?</translation>
    </message>
    <message>
        <source>Potentiometer Einstellfehler<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Errore di impostazione del potenziometro<byte value="xd"/>Programmare il DUXO ?</translation>
    </message>
</context>
<context>
    <name>AufloesungMelden</name>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="223"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Schalt.Anfang:</source>
        <translation>Risoluzione superata !<byte value="xd"/>Nuovo inizio campo di commutazione:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="230"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Schalt.Ende:</source>
        <translation>Risoluzione superata !<byte value="xd"/>Nuova fine campo di commutazione:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="237"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Hysterese:</source>
        <translation>Risoluzione superata !<byte value="xd"/>Nuova isteresi:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="243"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Erfassungsbereich:</source>
        <translation>Risoluzione superata !<byte value="xd"/>Nuovo campo di rilevamento:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="249"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neue Blindzone:</source>
        <translation>Risoluzione superata !<byte value="xd"/>Nuova zona cieca:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="256"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Analog Anf.</source>
        <translation>Risoluzione superata !<byte value="xd"/>Nuovo inizio valore analog.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="263"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Analog End.:</source>
        <translation>Risoluzione superata !<byte value="xd"/>Nuova fine valore analog.:</translation>
    </message>
</context>
<context>
    <name>kvx::Twerteform</name>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="330"/>
        <location filename="../tools/Zbwerte.cpp" line="417"/>
        <source>Werte</source>
        <translation>Valori</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="331"/>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="336"/>
        <source>Bitte geben Sie Ihrer Daten in die entsprechenden Felder ein:</source>
        <translation>Inserire i propri dati nei campi corrispondenti:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="337"/>
        <source>Firma :</source>
        <translation>Ditta :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="338"/>
        <source>Name :</source>
        <translation>Nome :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="339"/>
        <source>Abt :</source>
        <translation>Reparto :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="340"/>
        <source>Straße :</source>
        <translation>Via :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="341"/>
        <source>Ort :</source>
        <translation>Città :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="342"/>
        <source>Hier können Sie eine kurze Beschreibung Ihrer Anwendung eingeben:</source>
        <translation>Qui è possibile inserire una breve descrizione dell´applicazione:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="343"/>
        <source>Werte ausdrucken</source>
        <translation>Stampa valori</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="344"/>
        <source>Zurück zum Hauptbildschirm</source>
        <translation>Torna alla schermata principale</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="345"/>
        <source>    Drucken    </source>
        <translation>    Stampa    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="346"/>
        <source>    Zurück    </source>
        <translation>    Indietro    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="69"/>
        <source>Anfang Schaltbereich</source>
        <translation>Inizio campo di commutazione</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="70"/>
        <source>Ende Schaltbereich</source>
        <translation>Fine campo di commutazione</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="71"/>
        <source>Blindzone</source>
        <translation>Zona cieca</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="72"/>
        <source>Erfassungsbereich Ende</source>
        <translation>Fine campo di rilevamento</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="73"/>
        <source>Schalthysterese</source>
        <translation>Isteresi di commutazione</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="74"/>
        <source>Mittelwert</source>
        <translation>Valore medio</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="75"/>
        <source>Empfänger Dämpfung</source>
        <translation>Smorzamento del ricevitore</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="76"/>
        <source>Anfang Analogbereich</source>
        <translation>Inizio campo analogico</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="77"/>
        <source>Ende Analogbereich</source>
        <translation>Fine campo analogico</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="134"/>
        <source>Funktionsmaske</source>
        <translation>Maschera funzioni</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="142"/>
        <source>schnelle Schaltfrequenz</source>
        <translation>frequenza di commutazione veloce</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="143"/>
        <source>normale Schaltfrequenz</source>
        <translation>frequenza di commutazione normale</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="144"/>
        <source>Fallende  Kennlinie</source>
        <translation>Caratteristica discendente</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="145"/>
        <source>Steigende Kennlinie</source>
        <translation>Caratteristica ascendente</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="146"/>
        <source>Analog Kennlinie programmierbar</source>
        <translation>Caratteristica analogica programmabile</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="147"/>
        <source>Analog Kennlinie einstellbar mit Poti</source>
        <translation>Caratteristica analogica regolabile con potenziometro</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="148"/>
        <source>Schaltzustand gespeichert</source>
        <translation>Stato di commutazione memorizzato</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="149"/>
        <source>Schaltzustand nicht gespeichert</source>
        <translation>Stato di commutazione non memorizzato</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="150"/>
        <source>Schaltpunkte programmierbar</source>
        <translation>Punti di commutazione programmabili</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="151"/>
        <source>Schaltpunkte einstellbar mit Potis</source>
        <translation>Punti di commutazione regolabili con potenziometri</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="152"/>
        <source>Ausgangsfunktion : Schliesser</source>
        <translation>Funzione di uscita : Normalmente aperto</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="153"/>
        <source>Ausgangsfunktion : Öffner</source>
        <translation>Funzione di uscita : Normalmente chiuso</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="155"/>
        <source>Nur Empfänger</source>
        <translation>Solo ricevitore</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="156"/>
        <source>Sender/Empfänger</source>
        <translation>Trasmettitore/Ricevitore</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="157"/>
        <source>Sensor gesperrt</source>
        <translation>DUXO disabilitato</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="158"/>
        <source>Nur Sender</source>
        <translation>Solo trasmettitore</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="162"/>
        <source>Temp.Kompensation AN   </source>
        <translation>Compensazione temp. ON </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="163"/>
        <source>Temp.Kompensation AUS  </source>
        <translation>Compensazione temp. OFF</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="164"/>
        <source>Erweiterte Hysterese   </source>
        <translation>Isteresi estesa        </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="165"/>
        <source>Normale Hysterese      </source>
        <translation>Isteresi normale       </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="166"/>
        <source>Multiplex Anzahl : </source>
        <translation>Multiplex numero : </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="167"/>
        <source>Multiplex Adresse : </source>
        <translation>Multiplex indirizzo : </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="169"/>
        <source>PWM-Ausgang</source>
        <translation>Uscita PWM</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="416"/>
        <source>KELVARO für Windows</source>
        <translation>KELVARO per Windows</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Firma:</source>
        <translation>Ditta:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Abt:</source>
        <translation>Reparto:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Straße:</source>
        <translation>Via:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>ORT:</source>
        <translation>CITTÀ:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="428"/>
        <source>Beschreibung der Anwendung :</source>
        <translation>Descrizione dell´applicazione :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="433"/>
        <source>DUXO / Sensortyp</source>
        <translation>DUXO / Tipo</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="433"/>
        <source>Gespeicherte Werte</source>
        <translation>Valori memorizzati</translation>
    </message>
</context>
<context>
    <name>ComOeffnen</name>
    <message>
        <location filename="../link/kvxRS232.cpp" line="66"/>
        <source>OPEN Error : %1 already open !</source>
        <translation>Errore OPEN : %1 già aperta !</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="69"/>
        <source>OPEN Error : %1 not ready !</source>
        <translation>Errore OPEN : %1 non pronta !</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="72"/>
        <source>OPEN Error : %1 is locked ! </source>
        <translation>Errore OPEN : %1 è bloccata ! </translation>
    </message>
</context>
<context>
    <name>DebugDateiOeffnen</name>
    <message>
        <location filename="../link/Zbdebug.cpp" line="105"/>
        <source>Open Error Debug File%1 : kvxdebug.txt</source>
        <translation>Errore di apertura del file di debug%1 : kvxdebug.txt</translation>
    </message>
</context>
<context>
    <name>DispError</name>
    <message>
        <location filename="../link/kvxLesen.cpp" line="125"/>
        <source>Prüfsummefehler</source>
        <translation>Somma di controllo</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="126"/>
        <source>Kommunikationsfehler PC-KELVARO</source>
        <translation>Errore di comunicazione PC-KELVARO</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="127"/>
        <source>Falscher Typ oder kein Sensor vorhanden</source>
        <translation>Tipo di DUXO errato o nessun Duxo collegato</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="128"/>
        <source>Sensor fehlt</source>
        <translation>manca il DUXO</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="129"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Sincronizzazione DUXO e Interfaccia </translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="328"/>
        <source>Send: </source>
        <translation>Inviato: </translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="330"/>
        <source>Empf: </source>
        <translation>Ricevuto: </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="33"/>
        <location filename="../platform/HelpViewer.cpp" line="134"/>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="172"/>
        <source>Die Hilfedatei %1 wurde nicht gefunden.</source>
        <translation>Il file della guida %1 non è stato trovato.</translation>
    </message>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="183"/>
        <source>Die Hilfedatei %1 enthält kein Thema %2.</source>
        <translation>Il file della guida %1 non contiene l´argomento %2.</translation>
    </message>
</context>
<context>
    <name>IniLesen</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="75"/>
        <source>Neuigkeiten und Hilfe zu Ultraschall Sensoren<byte value="xd"/>finden Sie unter : </source>
        <translation>Novità e aiuto sui DUXO a ultrasuoni<byte value="xd"/>all´indirizzo : </translation>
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
        <translation>Il file delle impostazioni %1 non è stato letto all´avvio del programma.<byte value="xd"/>Non verrà sovrascritto, le impostazioni non verranno salvate.</translation>
    </message>
</context>
<context>
    <name>LeseDUXOSensorTyp</name>
    <message>
        <location filename="../link/kvxLesen.cpp" line="542"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Sincronizzazione DUXO e Interfaccia </translation>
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
        <translation>Errore di registro ! Comando:%1-%2</translation>
    </message>
    <message>
        <location filename="../link/kvxwrite.cpp" line="270"/>
        <source>Emergency Stop</source>
        <translation>Arresto di emergenza</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="231"/>
        <source>Kontrolle</source>
        <translation>Controllo</translation>
    </message>
</context>
<context>
    <name>RegisterSchreiben</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="451"/>
        <source>Wert wird programmiert !</source>
        <translation>Programmazione del valore !</translation>
    </message>
</context>
<context>
    <name>RegisterSenden</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="536"/>
        <source>Prüfsummefehler&lt;%1&gt;</source>
        <translation>Somma di controllo&lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>ResetDatenLesenAlt</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="292"/>
        <source>Read RESALT.TMP: falsche Kennung</source>
        <translation>Read RESALT.TMP: identificativo errato</translation>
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
        <translation>RESALT.TMP contiene i dati di reset di un altro DUXO (famiglia %1, campo %2).<byte value="xd"/>Lo stato iniziale non viene ripristinato.</translation>
    </message>
</context>
<context>
    <name>ResetDatenLesenNeu</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="307"/>
        <source>Read RESNEU.TMP: falsche Kennung</source>
        <translation>Read RESNEU.TMP: identificativo errato</translation>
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
        <translation>RESNEU.TMP contiene i dati di reset di un altro DUXO (famiglia %1, campo %2).<byte value="xd"/>Lo stato iniziale non viene ripristinato.</translation>
    </message>
</context>
<context>
    <name>ResetDatenSchreibenAlt</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="286"/>
        <source>Write RESALT.TMP: falsche Kennung</source>
        <translation>Write RESALT.TMP: identificativo errato</translation>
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
        <translation>Write RESNEU.TMP: identificativo errato</translation>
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
        <translation>Controllo</translation>
    </message>
    <message>
        <location filename="../link/kvxwrite.cpp" line="569"/>
        <source>Fehler:TE/F4<byte value="xd"/>Wert wurde nicht programmiert!</source>
        <translation>Errore:TE/F4<byte value="xd"/>Il valore non è stato programmato!</translation>
    </message>
</context>
<context>
    <name>TexteSetzen</name>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="30"/>
        <source>Ein</source>
        <comment>sbMeEin</comment>
        <translation>Attiva</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="31"/>
        <source>Ein</source>
        <comment>MTempEin</comment>
        <translation>Attiva</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="32"/>
        <source>Aus</source>
        <comment>SbMeAus</comment>
        <translation>Inattiva</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="33"/>
        <source>Aus</source>
        <comment>MTempAus</comment>
        <translation>Inattiva</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="34"/>
        <source>Datei</source>
        <comment>M_DA</comment>
        <translation>Dati</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="35"/>
        <source>Datensatz öffnen</source>
        <comment>MDopen</comment>
        <translation>Apri set di dati</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="36"/>
        <source>Datensatz speichern</source>
        <comment>MDstore</comment>
        <translation>Salva set di dati</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="37"/>
        <source>Drucken</source>
        <comment>Mdruck</comment>
        <translation>Stampa</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="38"/>
        <source>Drucker einrichten</source>
        <comment>MdruckSetup</comment>
        <translation>Impostazione stampante</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="39"/>
        <source>Beenden</source>
        <comment>Mende</comment>
        <translation>Fine</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="40"/>
        <source>Bearbeiten</source>
        <comment>M_BE</comment>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="41"/>
        <source>Rückgängig auf Anfangszustand</source>
        <comment>Mrueck</comment>
        <translation>Ripristina lo stato iniziale</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="42"/>
        <source>Rückgängig; Letzter Befehl</source>
        <comment>Mundo</comment>
        <translation>Annulla; ultimo comando</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="43"/>
        <source>Sensor neu auslesen</source>
        <comment>MBlesen</comment>
        <translation>Nuova lettura del DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="44"/>
        <source>Sensor mit Interface verbinden</source>
        <comment>Minterface</comment>
        <translation>Interfaccia attiva</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="45"/>
        <source>Sensor mit SPS verbinden</source>
        <comment>Msps</comment>
        <translation>Collegamento col PLC</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="46"/>
        <source>Keine Warnung beim Programmieren</source>
        <comment>MStill</comment>
        <translation>Nessun avviso durante la programmazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="47"/>
        <source>Warnung beim Programmieren</source>
        <comment>MWarnung</comment>
        <translation>Avviso durante la programmazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="48"/>
        <source>Optionen</source>
        <comment>MOption</comment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="49"/>
        <source>Autostart Aus</source>
        <comment>MAutoStart</comment>
        <translation>Autostart OFF</translation>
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
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="52"/>
        <source>Tabelle</source>
        <comment>Mtabelle</comment>
        <translation>Tabella</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="53"/>
        <source>Standard Bildschirm</source>
        <comment>M480crt</comment>
        <translation>Schermo standard</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="54"/>
        <source>Maximale Größe</source>
        <comment>MmaxCRT</comment>
        <translation>Dimensione massima</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="55"/>
        <source>Große Anzeige</source>
        <comment>MBig</comment>
        <translation>Große Anzeige</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="56"/>
        <source>Schaltausgang</source>
        <comment>M_SA</comment>
        <translation>Uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="57"/>
        <source>Schaltausgang</source>
        <comment>MPWMAus</comment>
        <translation>Uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="58"/>
        <source>Schaltausgang</source>
        <comment>M_T49</comment>
        <translation>Uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="59"/>
        <source>Anfang Schaltbereich</source>
        <comment>ManSchalt</comment>
        <translation>Inizio campo di commutazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="60"/>
        <source>Ende Schaltbereich</source>
        <comment>MendSchalt</comment>
        <translation>Fine campo di commutazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="61"/>
        <source>Hysterese</source>
        <comment>MHyWert</comment>
        <translation>Isteresi</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="62"/>
        <source>Hysterese</source>
        <comment>MHySet</comment>
        <translation>Isteresi</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="63"/>
        <source>Ausgangsfunktion</source>
        <comment>MSaus</comment>
        <translation>Funzione uscita</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="64"/>
        <source>Schließer</source>
        <comment>Mschliesser</comment>
        <translation>Normalmente aperto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="65"/>
        <source>Schließer</source>
        <comment>M_ASS</comment>
        <translation>Normalmente aperto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="66"/>
        <source>Öffner</source>
        <comment>moeffner</comment>
        <translation>Normalmente chiuso</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="67"/>
        <source>Öffner</source>
        <comment>M_ASOE</comment>
        <translation>Normalmente chiuso</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="68"/>
        <source>Einstellung</source>
        <comment>MSein</comment>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="69"/>
        <source>Einstellung</source>
        <comment>M_EI</comment>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="70"/>
        <source>Einstellung</source>
        <comment>MAein</comment>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="71"/>
        <source>Einstellung</source>
        <comment>MPein</comment>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="72"/>
        <source>Potentiometer</source>
        <comment>MSpoti</comment>
        <translation>Potenziometro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="73"/>
        <source>Potentiometer</source>
        <comment>MApoti</comment>
        <translation>Potenziometro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="74"/>
        <source>Potentiometer</source>
        <comment>MPpoti</comment>
        <translation>Potenziometro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="75"/>
        <source>Programmierbar</source>
        <comment>MSprog</comment>
        <translation>Programmabile</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="76"/>
        <source>Programmierbar</source>
        <comment>MPprog</comment>
        <translation>Programmabile</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="77"/>
        <source>Ausgangszustand</source>
        <comment>MSzustand</comment>
        <translation>Stato uscita</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="78"/>
        <source>gespeichert</source>
        <comment>Mlatched</comment>
        <translation>memorizzato</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="79"/>
        <source>nicht gespeichert</source>
        <comment>MnotLatched</comment>
        <translation>non memorizzato</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="80"/>
        <source>Blindzone</source>
        <comment>Mblind</comment>
        <translation>Zona cieca</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="81"/>
        <source>Erfassungsbereich</source>
        <comment>Merfass</comment>
        <translation>Campo di rilevamento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="82"/>
        <source>Mittelwert</source>
        <comment>Mmittel</comment>
        <translation>Valore medio</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="83"/>
        <source>Dämpfung</source>
        <comment>Mdaempfung</comment>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="84"/>
        <source>normal</source>
        <comment>MHynormal</comment>
        <translation>normale</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="85"/>
        <source>normal</source>
        <comment>MFrqNormal</comment>
        <translation>normale</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="86"/>
        <source>erweitert</source>
        <comment>MHyErweitert</comment>
        <translation>estesa</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="87"/>
        <source>Temperaturkompensation</source>
        <comment>MTemp</comment>
        <translation>Compensazione della temperatura</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="88"/>
        <source>Schaltfrequenz</source>
        <comment>MFrq</comment>
        <translation>Frequenza di commutazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="89"/>
        <source>schnell</source>
        <comment>MFrqSchnell</comment>
        <translation>veloce</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="90"/>
        <source>Funktionsmodus</source>
        <comment>Mmode</comment>
        <translation>Modo di funzionamento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="91"/>
        <source>Sender/Empfänger</source>
        <comment>MtxRx</comment>
        <translation>Trasmettitore/Ricevitore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="92"/>
        <source>Nur Sender</source>
        <comment>MTx</comment>
        <translation>Solo trasmettitore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="93"/>
        <source>Nur Empfänger</source>
        <comment>MRx</comment>
        <translation>Solo ricevitore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="94"/>
        <source>Sensor gesperrt</source>
        <comment>Mlocked</comment>
        <translation>DUXO disabilitato</translation>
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
        <translation>Uscita analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="101"/>
        <source>Anfang Analogwert</source>
        <comment>ManAnalog</comment>
        <translation>Inizio valore analogico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="102"/>
        <source>Ende Analogwert</source>
        <comment>MendAnalog</comment>
        <translation>Fine valore analogico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="103"/>
        <source>Kennlinie</source>
        <comment>Mkenn</comment>
        <translation>Caratteristica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="104"/>
        <source>Kennlinie</source>
        <comment>MPkenn</comment>
        <translation>Caratteristica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="105"/>
        <source>steigend</source>
        <comment>Msteigend</comment>
        <translation>crescente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="106"/>
        <source>steigend</source>
        <comment>MPsteigend</comment>
        <translation>crescente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="107"/>
        <source>fallend</source>
        <comment>Mfallend</comment>
        <translation>decrescente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="108"/>
        <source>fallend</source>
        <comment>MPfallend</comment>
        <translation>decrescente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="109"/>
        <source>programmierbar</source>
        <comment>MAprog</comment>
        <translation>programmabile</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="110"/>
        <source>Strombereich</source>
        <comment>Mstrom</comment>
        <translation>Campo di corrente</translation>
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
        <translation>Uscita PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="114"/>
        <source>Anfang PWM Wert</source>
        <comment>MAnfPWM</comment>
        <translation>Start of PWM value</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="115"/>
        <source>Ende PWM Wert</source>
        <comment>MEndPWM</comment>
        <translation>End of PWM value</translation>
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
        <translation>Frequenza</translation>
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
        <translation>PWM range</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="122"/>
        <source>Default</source>
        <comment>MPWMdefault</comment>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="123"/>
        <source>User</source>
        <comment>MPWMuser</comment>
        <translation>User</translation>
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
        <translation>Full signal Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="126"/>
        <source>Vollmeldung Smax</source>
        <comment>M_Pmax</comment>
        <translation>Full signal Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="127"/>
        <source>Leermeldung Smin</source>
        <comment>M_Smin</comment>
        <translation>Empty signal Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="128"/>
        <source>Leermeldung Smin</source>
        <comment>M_Pmin</comment>
        <translation>Empty signal Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="129"/>
        <source>Hysterese für Smax</source>
        <comment>M_Hmax</comment>
        <translation>Hysteresis for Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="130"/>
        <source>Hysterese für Smin</source>
        <comment>M_Hmin</comment>
        <translation>Hysteresis for Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="131"/>
        <source>Mittelwert Standard</source>
        <comment>M_MStd</comment>
        <translation>Mean value standard</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="132"/>
        <source>Mittelwert Reduziert</source>
        <comment>M_MRed</comment>
        <translation>Mean value reduced</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="133"/>
        <source>Wert</source>
        <comment>M_RedWert</comment>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="134"/>
        <source>Bereich</source>
        <comment>M_RedBereich</comment>
        <translation>Range</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="135"/>
        <source>Lernfreigabe</source>
        <comment>M_Par</comment>
        <translation>Teach enable</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="136"/>
        <source>gesperrt</source>
        <comment>M_Pdis</comment>
        <translation>locked</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="137"/>
        <source>Anzahl der Messungen</source>
        <comment>M_Panz</comment>
        <translation>Numero di misurazioni</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="138"/>
        <source>Ausgang Smin</source>
        <comment>M_ASmin</comment>
        <translation>Output Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="139"/>
        <source>Hilfe</source>
        <comment>M_HI</comment>
        <translation>Aiuto</translation>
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
        <translation>Contattare Harnwick</translation>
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
        <translation>Inizio commutazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="146"/>
        <source>Ende Schaltbereich</source>
        <comment>SElabel</comment>
        <translation>Fine commutazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="147"/>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Isteresi</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="148"/>
        <source>  Ausgangsfunktion  </source>
        <comment>AusgangGroup</comment>
        <translation>  Funzione uscita  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="149"/>
        <source>  Schließer</source>
        <comment>AusgangGroup item 0</comment>
        <translation>  Normalmente aperto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="150"/>
        <source>  Öffner</source>
        <comment>AusgangGroup item 1</comment>
        <translation>  Normalmente chiuso</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="151"/>
        <source>  Einstellung  </source>
        <comment>EinstGroup</comment>
        <translation>  Impostazione  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="152"/>
        <source>  Einstellung  </source>
        <comment>AnalogEinGroup</comment>
        <translation>  Impostazione  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="153"/>
        <source>  Einstellung  </source>
        <comment>EinBox</comment>
        <translation>  Impostazione  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="154"/>
        <source>  Potentiometer</source>
        <comment>EinstGroup item 0</comment>
        <translation>  Potenziometro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="155"/>
        <source>  Potentiometer</source>
        <comment>AnalogEinGroup item 0</comment>
        <translation>  Potenziometro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="156"/>
        <source>  Potentiometer</source>
        <comment>PEinGroup item 0</comment>
        <translation>  Potenziometro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="157"/>
        <source>  Programmierbar</source>
        <comment>EinstGroup item 1</comment>
        <translation>  Programmabile</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="158"/>
        <source>  Ausgangszustand  </source>
        <comment>ZustandGroup</comment>
        <translation>  Stato uscita  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="159"/>
        <source>  gespeichert</source>
        <comment>ZustandGroup item 0</comment>
        <translation>  memorizzato</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="160"/>
        <source>  nicht gespeichert</source>
        <comment>ZustandGroup item 1</comment>
        <translation>  non memorizzato</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="161"/>
        <source>Blindzone</source>
        <comment>BZlabel</comment>
        <translation>Zona cieca</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="162"/>
        <source>Erfassungsbereich</source>
        <comment>EBlabel</comment>
        <translation>Campo rilevamento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="163"/>
        <source>Mittelwert</source>
        <comment>MWlabel</comment>
        <translation>Valore medio</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="164"/>
        <source>Mittelwert Reduziert</source>
        <comment>MWRedLabel</comment>
        <translation>Mean value reduced</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="165"/>
        <source>Mittelwert Reduziert Bereich</source>
        <comment>MWBerLabel</comment>
        <translation>Mean value reduced range</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="166"/>
        <source>Dämpfung</source>
        <comment>VSlabel</comment>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="167"/>
        <source>  Hysterese  </source>
        <comment>HYEgroup</comment>
        <translation>  Isteresi  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="168"/>
        <source>  normal</source>
        <comment>HYEgroup item 0</comment>
        <translation>  normale</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="169"/>
        <source>  normal</source>
        <comment>FRQGroup item 0</comment>
        <translation>  normale</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="170"/>
        <source>  erweitert</source>
        <comment>HYEgroup item 1</comment>
        <translation>  estesa</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="171"/>
        <source>  Temperaturkompensation  </source>
        <comment>TEMPgroup</comment>
        <translation>  Compensazione termica  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="172"/>
        <source>  Ein</source>
        <comment>TEMPgroup item 0</comment>
        <translation>  Attiva</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="173"/>
        <source>  Aus</source>
        <comment>TEMPgroup item 1</comment>
        <translation>  Inattiva</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="174"/>
        <source>  Schaltfrequenz  </source>
        <comment>FRQGroup</comment>
        <translation>  Frequenza di commutazione  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="175"/>
        <source>  schnell</source>
        <comment>FRQGroup item 1</comment>
        <translation>  veloce</translation>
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
        <translation>Inizio valore analogico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="180"/>
        <source>Ende Analogwert</source>
        <comment>AElabel</comment>
        <translation>Fine valore analogico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="181"/>
        <source>  Kennlinie  </source>
        <comment>KennGroup</comment>
        <translation>  Caratteristica  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="182"/>
        <source>  steigend</source>
        <comment>KennGroup item 0</comment>
        <translation>  crescente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="183"/>
        <source>  steigend</source>
        <comment>PKennGroup item 0</comment>
        <translation>  crescente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="184"/>
        <source>  fallend</source>
        <comment>KennGroup item 1</comment>
        <translation>  decrescente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="185"/>
        <source>  fallend</source>
        <comment>PKennGroup item 1</comment>
        <translation>  decrescente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="186"/>
        <source>  programmierbar</source>
        <comment>AnalogEinGroup item 1</comment>
        <translation>  programmabile</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="187"/>
        <source>  programmierbar</source>
        <comment>PEinGroup item 1</comment>
        <translation>  programmabile</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="188"/>
        <source>  Strombereich  </source>
        <comment>StromGroup</comment>
        <translation>  Campo di corrente  </translation>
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
        <translation>  Uscita a contatti  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="192"/>
        <source>  Analogausgang  </source>
        <comment>AnalogBox</comment>
        <translation>  Uscita analogica  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="193"/>
        <source>  PWM-Ausgang  </source>
        <comment>PWMBox</comment>
        <translation>  Uscita PWM  </translation>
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
        <translation>Start of PWM value</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="197"/>
        <source>Ende PWM Wert</source>
        <comment>endPlabel</comment>
        <translation>End of PWM value</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="198"/>
        <source>Frequenz</source>
        <comment>frqPlabel</comment>
        <translation>Frequenza</translation>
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
        <translation>Caratteristica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="202"/>
        <source>Einstellung</source>
        <comment>PEinGroup</comment>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="203"/>
        <source>PWM-Bereich</source>
        <comment>pBereichGroup</comment>
        <translation>PWM range</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="204"/>
        <source>  Default</source>
        <comment>pBereichGroup item 0</comment>
        <translation>  Default</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="205"/>
        <source>  User</source>
        <comment>pBereichGroup item 1</comment>
        <translation>  User</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="206"/>
        <source>Hysterese für Smin</source>
        <comment>HY2label</comment>
        <translation>Hysteresis for Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="207"/>
        <source> Lernfreigabe </source>
        <comment>TeachGroupe</comment>
        <translation> Teach enable </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="208"/>
        <source>  Leer Smin</source>
        <comment>TeachGroupe item 0</comment>
        <translation>  Empty Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="209"/>
        <source>  Voll Smax</source>
        <comment>TeachGroupe item 1</comment>
        <translation>  Full Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="210"/>
        <source>  gesperrt</source>
        <comment>TeachGroupe item 2</comment>
        <translation>  locked</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="213"/>
        <source>Interface an COM1</source>
        <comment>kCOM1</comment>
        <translation>Interfaccia su COM1</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="214"/>
        <source>Interface an COM2</source>
        <comment>kCom2</comment>
        <translation>Interfaccia su COM2</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="215"/>
        <source>Kein Interface angeschlossen.</source>
        <comment>kDemo</comment>
        <translation>Nessuna interfaccia collegata.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="216"/>
        <source>Automatische Erkennung</source>
        <comment>kAuto</comment>
        <translation>Identificazione automatica</translation>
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
        <translation> 6 .. 30cm  / uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="221"/>
        <source>20 .. 130cm / Schaltausgang</source>
        <comment>DL7200</comment>
        <translation>20 .. 130cm / uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="222"/>
        <source>40 .. 300cm / Schaltausgang</source>
        <comment>DL7120</comment>
        <translation>40 .. 300cm / uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="223"/>
        <source>60 .. 600cm / Schaltausgang</source>
        <comment>DL780</comment>
        <translation>60 .. 600cm / uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="224"/>
        <source> 6 .. 30cm  / Schalt- und Analogausgang</source>
        <comment>DL8400</comment>
        <translation> 6 .. 30cm  / uscita a contatti e analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="225"/>
        <source>20 .. 130cm / Schalt- und Analogausgang</source>
        <comment>DL8200</comment>
        <translation>20 .. 130cm / uscita a contatti e analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="226"/>
        <source>40 .. 300cm / Schalt- und Analogausgang</source>
        <comment>DL8120</comment>
        <translation>40 .. 300cm / uscita a contatti e analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="227"/>
        <source>60 .. 600cm / Schalt- und Analogausgang</source>
        <comment>DL880</comment>
        <translation>60 .. 600cm / uscita a contatti e analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="228"/>
        <source> 1 .. 10 m  / Schalt- und Analogausgang</source>
        <comment>DL860</comment>
        <translation> 1 .. 10 m  / uscita a contatti e analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="229"/>
        <source> 5 .. 30cm  / Schaltausgang</source>
        <comment>DK400S</comment>
        <translation> 6 .. 30cm  / uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="230"/>
        <source>15 .. 100cm / Schaltausgang</source>
        <comment>DK200S</comment>
        <translation>15 .. 100cm / uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="231"/>
        <source> 5 .. 30cm  / Analogausgang</source>
        <comment>DK400A</comment>
        <translation> 5 .. 30cm  / uscita analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="232"/>
        <source>15 .. 100cm / Analogausgang</source>
        <comment>DK200A</comment>
        <translation>15 .. 100cm / uscita analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="233"/>
        <source> 5 .. 30cm  / Frequenzausgang</source>
        <comment>DK400F</comment>
        <translation> 5 .. 30cm  / uscita in frequenza</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="234"/>
        <source>15 .. 100cm / Frequenzausgang</source>
        <comment>DK200F</comment>
        <translation>15 .. 100cm / uscita in frequenza</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="235"/>
        <source> 5 .. 30cm / PWM-Ausgang</source>
        <comment>DK400P</comment>
        <translation> 5 .. 30cm / uscita PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="236"/>
        <source>15 .. 100cm / PWM-Ausgang</source>
        <comment>DK200P</comment>
        <translation>15 .. 100cm / uscita PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="239"/>
        <source>Messen Ein</source>
        <comment>sbMeEin hint</comment>
        <translation>Misure ON</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="240"/>
        <source>Messen Aus</source>
        <comment>SbMeAus hint</comment>
        <translation>Misure OFF</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="241"/>
        <source>Datei mit Sensor Daten öffnen</source>
        <comment>sbOpen hint</comment>
        <translation>Carica i dati del DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="242"/>
        <source>Datei mit Sensor Daten speichern</source>
        <comment>sbSave hint</comment>
        <translation>Salva i dati del DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="243"/>
        <source>Sensor Daten ausdrucken</source>
        <comment>sbPrint hint</comment>
        <translation>Stampa i dati del DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="244"/>
        <source>Sensor neu auslesen</source>
        <comment>sbIn hint</comment>
        <translation>Nuova lettura del DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="245"/>
        <source>Aktuelle Werte des Sensors anzeigen</source>
        <comment>sbTab hint</comment>
        <translation>Visualizza i valori attuali del DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="246"/>
        <source>Sensor mit der SPS verbinden</source>
        <comment>sbSPS hint</comment>
        <translation>Collegare il DUXO al PLC</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="247"/>
        <source>Sensor mit dem Interface verbinden</source>
        <comment>sbInter hint</comment>
        <translation>Collegare il DUXO all´interfaccia</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="248"/>
        <source>Helptexte anzeigen</source>
        <comment>sbHelp hint</comment>
        <translation>Visualizza l´aiuto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="249"/>
        <source>Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>saLI hint</comment>
        <translation>Per impostare l´inizio del campo di commutazione trascinare il simbolo su un nuovo valore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="250"/>
        <source>Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>saAnf hint</comment>
        <translation>Per impostare l´inizio del campo di commutazione trascinare il simbolo su un nuovo valore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="251"/>
        <source>Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>seLI hint</comment>
        <translation>Per impostare la fine del campo di commutazione trascinare il simbolo su un nuovo valore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="252"/>
        <source>Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>seAnf hint</comment>
        <translation>Per impostare la fine del campo di commutazione trascinare il simbolo su un nuovo valore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="253"/>
        <source>Zum Einstellen des Anfang des Analogbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>aaLi hint</comment>
        <translation>Per impostare l´inizio del campo analogico trascinare il simbolo su un nuovo valore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="254"/>
        <source>Zum Einstellen des Ende des Analogbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>aeLi hint</comment>
        <translation>Per impostare la fine del campo analogico trascinare il simbolo su un nuovo valore</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="255"/>
        <source>Anfang Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG</source>
        <comment>SAFeld hint</comment>
        <translation>Inizio campo di commutazione ; impostazione nel livello USCITA A CONTATTI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="256"/>
        <source>Ende Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG</source>
        <comment>SEFeld hint</comment>
        <translation>Fine campo di commutazione ; impostazione nel livello USCITA A CONTATTI</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="257"/>
        <source>Anfang Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG</source>
        <comment>AAfeld hint</comment>
        <translation>Inizio campo analogico ; impostazione nel livello USCITA ANALOGICA</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="258"/>
        <source>Ende Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG</source>
        <comment>AEfeld hint</comment>
        <translation>Fine campo analogico ; impostazione nel livello USCITA ANALOGICA</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="259"/>
        <source>Entfernung als Strom- bzw. Spannungswert</source>
        <comment>anaFeld hint</comment>
        <translation>Distanza come valore di corrente o di tensione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="260"/>
        <source>Blindzone ; Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>NBmarke hint</comment>
        <translation>Zona cieca ; impostazione nel livello IMPOSTAZIONE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="261"/>
        <source>Blindzone ; Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>NBfeld hint</comment>
        <translation>Zona cieca ; impostazione nel livello IMPOSTAZIONE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="262"/>
        <source>Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>EBmarke hint</comment>
        <translation>Campo di rilevamento : impostazione nel livello IMPOSTAZIONE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="263"/>
        <source>Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>EBFeld hint</comment>
        <translation>Campo di rilevamento : impostazione nel livello IMPOSTAZIONE</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="264"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>VSedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="265"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>EBedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="266"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="267"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>BZedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="268"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>SAedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="269"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>SEedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="270"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>HYedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="271"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>AAedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="272"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>AEedit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="273"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWRedEdit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="274"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWBerEdit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="275"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>HY2edit hint</comment>
        <translation>Inserire un nuovo valore e premere il tasto INVIO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="276"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>SAlabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="277"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>SElabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="278"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HYlabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="279"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>BZlabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="280"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>EBlabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="281"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWlabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="282"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>VSlabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="283"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AAlabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="284"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AElabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="285"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWRedLabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="286"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWBerLabel hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="287"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HY2label hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="288"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AusgangGroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="289"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>EinstGroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="290"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>ZustandGroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="291"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HYEgroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="292"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>TEMPgroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="293"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>FRQGroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="294"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>KennGroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="295"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AnalogEinGroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="296"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>StromGroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="297"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>FOutGroup hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="298"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>TeachGroupe hint</comment>
        <translation>Premere il tasto destro del mouse per l´aiuto in linea</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="301"/>
        <source>Hilfe</source>
        <comment>SchaltHilfe</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="302"/>
        <source>Hilfe</source>
        <comment>EinHilfe</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="303"/>
        <source>Hilfe</source>
        <comment>AnalogHilfe</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="304"/>
        <source>Anfang Schaltbereich</source>
        <comment>SApopup</comment>
        <translation>Inizio campo di commutazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="305"/>
        <source>Ende Schaltbereich</source>
        <comment>SEpopup</comment>
        <translation>Fine campo di commutazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="306"/>
        <source>Hysterese</source>
        <comment>HYpopup</comment>
        <translation>Isteresi</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="307"/>
        <source>Hysterese</source>
        <comment>HYErwPopup</comment>
        <translation>Isteresi</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="308"/>
        <source>Ausgangsfunktion</source>
        <comment>Auspopup</comment>
        <translation>Funzione uscita</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="309"/>
        <source>Einstellung</source>
        <comment>SchaltEinPopup</comment>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="310"/>
        <source>Einstellung</source>
        <comment>AEinpopup</comment>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="311"/>
        <source>Ausgangszustand</source>
        <comment>AusZuPopUp</comment>
        <translation>Stato uscita</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="312"/>
        <source>Anfang Analogwert</source>
        <comment>AApopup</comment>
        <translation>Inizio valore analogico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="313"/>
        <source>Ende Analogwert</source>
        <comment>AEpopup</comment>
        <translation>Fine valore analogico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="314"/>
        <source>Kennlinie</source>
        <comment>kennPopup</comment>
        <translation>Caratteristica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="315"/>
        <source>Strombereich</source>
        <comment>StromPopup</comment>
        <translation>Campo di corrente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="316"/>
        <source>Hysterese für Smin</source>
        <comment>HYminPopUp</comment>
        <translation>Hysteresis for Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="317"/>
        <source>Lernfreigabe</source>
        <comment>TeachPopUp</comment>
        <translation>Teach enable</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="318"/>
        <source>Mittelwert Reduziert</source>
        <comment>MWRedPopup</comment>
        <translation>Mean value reduced</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="319"/>
        <source>Bereich</source>
        <comment>MWBerPopup</comment>
        <translation>Range</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="320"/>
        <source>Blindzone</source>
        <comment>BZpopup</comment>
        <translation>Zona cieca</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="321"/>
        <source>Erfassungsbereich</source>
        <comment>EBpopup</comment>
        <translation>Campo di rilevamento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="322"/>
        <source>Mittelwert</source>
        <comment>MWpopup</comment>
        <translation>Valore medio</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="323"/>
        <source>Dämpfung</source>
        <comment>VSpopup</comment>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="324"/>
        <source>Temperaturkompensation</source>
        <comment>TempPopup</comment>
        <translation>Compensazione della temperatura</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="325"/>
        <source>Schaltfrequenz</source>
        <comment>FrqPopup</comment>
        <translation>Frequenza di commutazione</translation>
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
        <translation>Errore di parametrizzazione del potenziometro</translation>
    </message>
</context>
<context>
    <name>Verbindungsstatus</name>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="339"/>
        <location filename="../mainwin/zbhaupt.cpp" line="72"/>
        <source>Prüfsummefehler</source>
        <translation>Somma di controllo</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="340"/>
        <location filename="../mainwin/zbhaupt.cpp" line="73"/>
        <source>Kommunikationsfehler PC-KELVARO</source>
        <translation>Errore di comunicazione PC-KELVARO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="341"/>
        <location filename="../mainwin/zbhaupt.cpp" line="74"/>
        <source>Falscher Typ oder kein Sensor vorhanden</source>
        <translation>Tipo di DUXO errato o nessun Duxo collegato</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="342"/>
        <location filename="../mainwin/zbhaupt.cpp" line="75"/>
        <source>Sensor fehlt</source>
        <translation>manca il DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="343"/>
        <location filename="../mainwin/zbhaupt.cpp" line="76"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Sincronizzazione DUXO e Interfaccia </translation>
    </message>
</context>
<context>
    <name>WertVonDUXOHolen</name>
    <message>
        <location filename="../link/kvxRS232.cpp" line="178"/>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="179"/>
        <source>Fehler 5 Gesendet:</source>
        <translation>Errore 5 Inviato:</translation>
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
        <translation>Isteresi</translation>
    </message>
</context>
<context>
    <name>Wertdialog</name>
    <message>
        <source>Anzahl der Messungen</source>
        <translation>Numero di misurazioni</translation>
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
        <translation>Frequenza PWM</translation>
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
        <translation>a</translation>
    </message>
    <message>
        <source>Eingestellt ist : </source>
        <translation>Impostato : </translation>
    </message>
    <message>
        <source>Geben Sie einen Wert </source>
        <translation>Inserire un valore </translation>
    </message>
    <message>
        <source>zwischen </source>
        <translation>tra </translation>
    </message>
    <message>
        <source> und </source>
        <translation> e </translation>
    </message>
    <message>
        <source> ein.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Immissione errata! Sono ammessi solo numeri !</translation>
    </message>
    <message>
        <source>Bereichsüberschreitung !</source>
        <translation>Fuori campo !</translation>
    </message>
    <message>
        <source>Einstellung nur über Poti möglich.<byte value="xd"/>Funktionsmaske automatisch ändern ?</source>
        <translation>Impostazione possibile solo tramite potenziometro.<byte value="xd"/>Modificare automaticamente la maschera delle funzioni ?</translation>
    </message>
    <message>
        <source>Mittelwert Reduziert</source>
        <translation>Mean value reduced</translation>
    </message>
    <message>
        <source>PWM-Frequenz</source>
        <translation>Frequenza PWM</translation>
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
        <translation>Start of PWM value</translation>
    </message>
    <message>
        <source>Ende PWM Wert</source>
        <translation>End of PWM value</translation>
    </message>
    <message>
        <source>Anfang Schaltbereich</source>
        <translation>Inizio campo di commutazione</translation>
    </message>
    <message>
        <source>Vollmeldung Smax</source>
        <translation>Full signal Smax</translation>
    </message>
    <message>
        <source>Ende Schaltbereich</source>
        <translation>Fine campo di commutazione</translation>
    </message>
    <message>
        <source>Leermeldung Smin</source>
        <translation>Empty signal Smin</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Isteresi</translation>
    </message>
    <message>
        <source>Hysterese für Smax</source>
        <translation>Hysteresis for Smax</translation>
    </message>
    <message>
        <source>Hysterese für Smin</source>
        <translation>Hysteresis for Smin</translation>
    </message>
    <message>
        <source>Blindzone</source>
        <translation>Zona cieca</translation>
    </message>
    <message>
        <source>Erfassungsbereich</source>
        <translation>Campo di rilevamento</translation>
    </message>
    <message>
        <source>Anfang Analogwert</source>
        <translation>Inizio valore analogico</translation>
    </message>
    <message>
        <source>Ende Analogwert</source>
        <translation>Fine valore analogico</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Valore medio</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Smorzamento</translation>
    </message>
</context>
<context>
    <name>BereichReduziertEingeben</name>
    <message>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Reduz. Bereich:</source>
        <translation>Risoluzione superata !<byte value="xd"/>Nuovo campo ridotto:</translation>
    </message>
</context>
<context>
    <name>DaempfungEingeben</name>
    <message>
        <source>Veränderung der Empfindlichkeit<byte value="xd"/>Geringere Reichweite möglich.</source>
        <translation>Modifica della sensibilità<byte value="xd"/>Possibile portata inferiore.</translation>
    </message>
</context>
<context>
    <name>FuellstandUmschalten</name>
    <message>
        <source>Wollen Sie den Füllstandsmodus<byte value="xd"/>einschalten ?</source>
        <translation>Vuole attivare<byte value="xd"/>la modalità livello ?</translation>
    </message>
    <message>
        <source>Wollen Sie den Füllstandsmodus<byte value="xd"/>ausschalten ?</source>
        <translation>Vuole disattivare<byte value="xd"/>la modalità livello ?</translation>
    </message>
    <message>
        <source>Füllstands Software</source>
        <comment>HYlabel</comment>
        <translation>Level Control</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Isteresi</translation>
    </message>
</context>
<context>
    <name>kvx::TAboutBox</name>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="114"/>
        <source>Version </source>
        <translation>Versione </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="116"/>
        <source>Firma: </source>
        <translation>Ditta: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="117"/>
        <source>Abt: </source>
        <translation>Reparto: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="118"/>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="119"/>
        <source>Ort: </source>
        <translation>Città: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="120"/>
        <source>Straße: </source>
        <translation>Via: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="121"/>
        <source>Land:</source>
        <translation>Paese:</translation>
    </message>
</context>
<context>
    <name>kvx::TAlertForm</name>
    <message>
        <location filename="../link/Zbalert.cpp" line="110"/>
        <source>Kommunikation</source>
        <translation>Comunicazione</translation>
    </message>
</context>
<context>
    <name>kvx::TInputDialog</name>
    <message>
        <location filename="../mainwin/Zbinput.cpp" line="76"/>
        <location filename="../mainwin/Zbinput.cpp" line="93"/>
        <source>Abbruch</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>kvx::TKVXFORM</name>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="38"/>
        <source>Geladene Daten überschreiben die Sensor Parameter !<byte value="xd"/>Sensor programmieren ?</source>
        <translation>I dati caricati sovrascrivono i parametri del DUXO !<byte value="xd"/>Programmare il DUXO ?</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="207"/>
        <source>Interface nicht aktiv.</source>
        <translation>Interfaccia non attiva.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="331"/>
        <source>Sensor neu auslesen</source>
        <translation>Nuova lettura del DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="443"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="443"/>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="500"/>
        <source>Ausrichthilfe einschalten 8 bit</source>
        <translation>Attivare l´aiuto all´allineamento 8 bit</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="501"/>
        <source>Ausrichthilfe einschalten 12 bit</source>
        <translation>Attivare l´aiuto all´allineamento 12 bit</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="502"/>
        <source>Ausrichthilfe ausschalten</source>
        <translation>Disattivare l´aiuto all´allineamento</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptFelder.cpp" line="206"/>
        <source>möglich: </source>
        <translation>possibile: </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZiehen.cpp" line="0"/>
        <source>Neuer Wert : </source>
        <translation>Nuovo valore : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZiehen.cpp" line="0"/>
        <source>Soll dieser Wert programmiert werden ?</source>
        <translation>Programmare questo valore ?</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="345"/>
        <source>Sie haben die Funktion &quot;Programm beenden&quot; gewählt.<byte value="xd"/>Wollen Sie KELVARO wirklich beenden ?</source>
        <translation>È stata scelta l´opzione &quot;Fine&quot;.<byte value="xd"/>Si desidera realmente uscire da KELVARO ?</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="348"/>
        <location filename="../mainwin/zbhaupt.cpp" line="821"/>
        <source>Kommunikation Sensor - Interface ausgeschaltet.<byte value="xd"/>Einschalten über Taste [EIN] in der Menüleiste.<byte value="xd"/>Programmierung des Sensor ist möglich.</source>
        <translation>Interfaccia di comunicazione del DUXO spenta.<byte value="xd"/>Attivare attraverso il tasto [ATTIVA] nella barra Menù.<byte value="xd"/>E´possibile la programmazione del DUXO.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="350"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1471"/>
        <source> ----   Messen Aus   ---- </source>
        <translation> ----   Misure OFF   ---- </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="108"/>
        <source>KELVARO Interface an COM1 suchen.</source>
        <translation>Ricerca dell´interfaccia KELVARO su COM1.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="109"/>
        <source>KELVARO Interface an COM2 suchen.</source>
        <translation>Ricerca dell´interfaccia KELVARO su COM2.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptStart.cpp" line="560"/>
        <source>COM%1 öffnen</source>
        <translation>Apertura di COM%1</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptStart.cpp" line="564"/>
        <source>COM%1 Schnittstelle nicht bereit</source>
        <translation>Porta COM%1 non pronta</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="110"/>
        <source>KELVARO Interface an COM3 suchen.</source>
        <translation>Ricerca dell´interfaccia KELVARO su COM3.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="111"/>
        <source>KELVARO Interface an COM4 suchen.</source>
        <translation>Ricerca dell´interfaccia KELVARO su COM4.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="298"/>
        <source>Alle Schnittstellen werden geprüft.</source>
        <translation>Vengono verificate tutte le porte.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="300"/>
        <source>Interface an der seriellen Schnittstelle COM1 aktivieren.<byte value="xd"/>Ein Sonar-Sensor muß am Interface angeschlossen sein!</source>
        <translation>Attivare l´interfaccia sulla porta seriale COM1.<byte value="xd"/>Un DUXO a ultrasuoni deve essere collegato all´interfaccia!</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="302"/>
        <source>Interface an der seriellen Schnittstelle COM2 aktivieren.<byte value="xd"/>Ein Sonar-Sensor muß am Interface angeschlossen sein!</source>
        <translation>Attivare l´interfaccia sulla porta seriale COM2.<byte value="xd"/>Un DUXO a ultrasuoni deve essere collegato all´interfaccia!</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="303"/>
        <source>KELVARO im DEMO-MODE starten.<byte value="xd"/>Datensätze von Disk können gelesen werden.</source>
        <translation>Avviare KELVARO in modalità DEMO.<byte value="xd"/>È possibile leggere set di dati da disco.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="317"/>
        <source>KELVARO Spezial : </source>
        <translation>KELVARO Speciale : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="318"/>
        <location filename="../mainwin/zbhaupt.cpp" line="864"/>
        <source>KELVARO für Windows </source>
        <translation>KELVARO per Windows </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="410"/>
        <source>Versuche Autostart an COM1</source>
        <translation>Tentativo di autostart su COM1</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="412"/>
        <source>Versuche Autostart an COM2</source>
        <translation>Tentativo di autostart su COM2</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="418"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1517"/>
        <source>Wählen Sie eine Schnittstelle oder den Demo-Modus, wenn kein Interface angeschlossen ist.</source>
        <translation>Selezionare una porta, oppure la modalità demo se nessuna interfaccia è collegata.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="468"/>
        <source>Wählen Sie einen Typ aus :</source>
        <translation>Selezionare un tipo :</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="531"/>
        <source>Fehler : Falscher Sensor Typ.</source>
        <translation>Errore : tipo di DUXO errato.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="533"/>
        <source>Kein Interface gefunden.</source>
        <translation>Nessuna interfaccia trovata.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="631"/>
        <source>Wird ein COM Schnittstelle gefunden, <byte value="xd"/>dann wird sie für den automatischen Start gespeichert.</source>
        <translation>Se viene trovata una porta COM, <byte value="xd"/>verrà memorizzata per l´avvio automatico.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="861"/>
        <source>KELVARO Spezial </source>
        <translation>KELVARO Speciale </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="864"/>
        <source>/ Sensor : </source>
        <translation>/ DUXO : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Schaltausgang</source>
        <translation>Uscita a contatti</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Einstellung</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Analogausgang</source>
        <translation>Uscita analogica</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>PWM-Ausgang</source>
        <translation>Uscita PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1022"/>
        <source>  Reaktionsgeschwindigkeit  </source>
        <translation>  Velocità di reazione  </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1113"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1119"/>
        <source>Vollmeldung Smax</source>
        <translation>Full signal Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1114"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1120"/>
        <source>Leermeldung Smin</source>
        <translation>Empty signal Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1115"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1121"/>
        <source>Hysterese für Smax</source>
        <translation>Hysteresis for Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1116"/>
        <source>  Ausgang Smin  </source>
        <translation>  Output Smin  </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1117"/>
        <source>Ausgang Smin</source>
        <translation>Output Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1118"/>
        <source>Mittelwert Standard</source>
        <translation>Mean value standard</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1152"/>
        <source>Mittelwert Reduziert Bereich: </source>
        <translation>Mean value reduced range: </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1152"/>
        <source> mm   --- </source>
        <translation> mm   --- </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1459"/>
        <source>Kommunikation</source>
        <translation>Comunicazione</translation>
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
        <translation>Programmare</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Geben Sie die Adresse des angeschlossenen Sensor ein, sowie die</source>
        <translation>Inserire l´indirizzo del DUXO collegato e il</translation>
    </message>
    <message>
        <source>Anzahl aller Sensoren, die zusammenarbeiten sollen.</source>
        <translation>numero di tutti i DUXO che devono lavorare insieme.</translation>
    </message>
    <message>
        <source>Danach programmieren Sie den Sensor mit der entsprechenden Taste.</source>
        <translation>Programmare poi il DUXO con il tasto corrispondente.</translation>
    </message>
    <message>
        <source>Damit die Zusammenschaltung der Sonar Sensoren richtig funktioniert,</source>
        <translation>Affinché il collegamento dei DUXO a ultrasuoni funzioni correttamente,</translation>
    </message>
    <message>
        <source>müssen Sie die anderen Sensoren auch mit den entsprechenden Adressen programmieren.</source>
        <translation>è necessario programmare anche gli altri DUXO con gli indirizzi corrispondenti.</translation>
    </message>
    <message>
        <source>Summe aller Sensoren:</source>
        <translation>Totale dei DUXO:</translation>
    </message>
    <message>
        <source>Adresse des angeschlossenen Sensors:</source>
        <translation>Indirizzo del DUXO collegato:</translation>
    </message>
    <message>
        <source>Multiplex Anzahl :<byte value="xd"/>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Numero multiplex :<byte value="xd"/>Immissione errata! Sono ammessi solo numeri !</translation>
    </message>
    <message>
        <source>Multiplex Anzahl :<byte value="xd"/>Bereichsüberschreitung !<byte value="xd"/>möglich: 1..10</source>
        <translation>Numero multiplex :<byte value="xd"/>Fuori campo !<byte value="xd"/>possibile: 1..10</translation>
    </message>
    <message>
        <source>Multiplex Adresse :<byte value="xd"/>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Indirizzo multiplex :<byte value="xd"/>Immissione errata! Sono ammessi solo numeri !</translation>
    </message>
    <message>
        <source>Multiplex Adresse :<byte value="xd"/>Bereichsüberschreitung !<byte value="xd"/>möglich: 1..10</source>
        <translation>Indirizzo multiplex :<byte value="xd"/>Fuori campo !<byte value="xd"/>possibile: 1..10</translation>
    </message>
    <message>
        <source>Soll die neue Einstellung programmiert werden ?</source>
        <translation>Programmare la nuova impostazione ?</translation>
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
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimo:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Bestehende Datei : </source>
        <translation>File esistente : </translation>
    </message>
    <message>
        <source>Soll die Datei überschrieben werden ?</source>
        <translation>Sovrascrivere il file ?</translation>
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
        <translation>Close Error Write %1 : file di registrazione</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichernAlt</name>
    <message>
        <source>Data Store Alt mit falscher Kennung</source>
        <translation>Data Store Alt con identificativo errato</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichernNeu</name>
    <message>
        <source>Data Store Neu mit falscher Kennung</source>
        <translation>Data Store Neu con identificativo errato</translation>
    </message>
</context>
<context>
    <name>DatensatzLadenAlt</name>
    <message>
        <source>Data Load Alt mit falscher Kennung</source>
        <translation>Data Load Alt con identificativo errato</translation>
    </message>
</context>
<context>
    <name>DatensatzLadenNeu</name>
    <message>
        <source>Data Load Neu mit falscher Kennung</source>
        <translation>Data Load Neu con identificativo errato</translation>
    </message>
    <message>
        <source>ACHTUNG !! Altes Datenformat!<byte value="xd"/>Wollen Sie die Daten laden ?</source>
        <translation>ATTENZIONE !! Vecchio formato dati!<byte value="xd"/>Caricare i dati ?</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichern</name>
    <message>
        <source>Bestehende Datei : %1<byte value="xd"/>Soll die Datei überschrieben werden ?</source>
        <translation>File esistente : %1<byte value="xd"/>Sovrascrivere il file ?</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben / Öffnen %1</source>
        <translation>Errore file : scrittura / apertura %1</translation>
    </message>
    <message>
        <source>Daten werden gespeichert.</source>
        <translation>Salvataggio dei dati.</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben %1 : %2</source>
        <translation>Errore file : scrittura %1 : %2</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben / Schließen %1</source>
        <translation>Errore file : scrittura / chiusura %1</translation>
    </message>
</context>
<context>
    <name>DatensatzLaden</name>
    <message>
        <source>Der Datensatz %1 kann nicht gelesen werden: %2<byte value="xd"/>Es wurden keine Daten übernommen.</source>
        <translation>Il set di dati %1 non può essere letto: %2<byte value="xd"/>Nessun dato è stato acquisito.</translation>
    </message>
    <message>
        <source>Die Datei endet vor Zeile %1.</source>
        <translation>Il file termina prima della riga %1.</translation>
    </message>
    <message>
        <source>Zeile %1 ist keine Zahl.</source>
        <translation>La riga %1 non è un numero.</translation>
    </message>
    <message>
        <source>Zeile %1 ist größer als %2.</source>
        <translation>La riga %1 è maggiore di %2.</translation>
    </message>
    <message>
        <source>Datei :%1<byte value="xd"/>Existiert nicht! </source>
        <translation>File :%1<byte value="xd"/>Non esiste! </translation>
    </message>
    <message>
        <source>Datei Fehler : Lesen / Öffnen %1</source>
        <translation>Errore file : lettura / apertura %1</translation>
    </message>
    <message>
        <source>Lesefehler %1.</source>
        <translation>Errore di lettura %1.</translation>
    </message>
    <message>
        <source>Fehler : Datei mit falschen Sensor Typ</source>
        <translation>Errore : file con tipo di DUXO errato </translation>
    </message>
    <message>
        <source>ACHTUNG !! Altes Datenformat!<byte value="xd"/>STROM- und SPANNUNGS-AUSGANG kann nicht unterschieden werden.<byte value="xd"/>Stellen Sie sicher, daß Sie nicht Daten eines Sensors mit STROM-AUSGANG in <byte value="xd"/>einen Sensor mit SPANNUNGS-AUSGANG oder umgekehrt laden !<byte value="xd"/>Wollen Sie die Daten laden ?<byte value="xd"/></source>
        <translation>ATTENZIONE !! Vecchio formato dati!<byte value="xd"/>USCITA IN CORRENTE e USCITA IN TENSIONE non si possono distinguere.<byte value="xd"/>Assicurarsi di non caricare i dati di un DUXO con USCITA IN CORRENTE in <byte value="xd"/>un DUXO con USCITA IN TENSIONE o viceversa !<byte value="xd"/>Caricare i dati ?<byte value="xd"/></translation>
    </message>
    <message>
        <source>Achtung !! Gespeicherte Daten passen nicht zu erkanntem Sensor !<byte value="xd"/>Datenlesen wird abgebrochen !<byte value="xd"/></source>
        <translation>Attenzione !! I dati salvati non corrispondono al DUXO riconosciuto !<byte value="xd"/>La lettura dei dati viene interrotta !<byte value="xd"/></translation>
    </message>
    <message>
        <source>Angeschlossen : Sonar Sensor mit Spannungsausgang 0..10V;</source>
        <translation>Collegato : DUXO sonar con uscita in tensione 0..10V;</translation>
    </message>
    <message>
        <source>Daten für     :   &quot;     &quot;    mit Stromausgang 0..20mA / 4..20mA;</source>
        <translation>Dati per  :   &quot;     &quot;    con uscita in corrente 0..20mA / 4..20mA;</translation>
    </message>
    <message>
        <source>Angeschlossen :   &quot;     &quot;    mit Stromausgang 0..20mA / 4..20mA;</source>
        <translation>Collegato :   &quot;     &quot;    con uscita in corrente 0..20mA / 4..20mA;</translation>
    </message>
    <message>
        <source>Daten für     : Sonar Sensor mit Spannungsausgang 0..10V;</source>
        <translation>Dati per  : DUXO sonar con uscita in tensione 0..10V;</translation>
    </message>
    <message>
        <source>Data load</source>
        <translation>Caricamento dati</translation>
    </message>
</context>
<context>
    <name>DatensatzOeffnen</name>
    <message>
        <source>Gespeicherte Notiz :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Geladene Daten überschreiben die Sensor Parameter !<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Nota salvata :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>I dati caricati sovrascrivono i parametri del DUXO !<byte value="xd"/>Programmare il DUXO ?</translation>
    </message>
    <message>
        <source>Sensor und Datensatz passen nicht zusammen.</source>
        <translation>DUXO e set di dati non corrispondono.</translation>
    </message>
</context>
<context>
    <name>EditorDatensatzLesen</name>
    <message>
        <source>Datei existiert nicht</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>Datei Fehler %1</source>
        <translation>Errore file %1</translation>
    </message>
</context>
<context>
    <name>kvx::TFileForm</name>
    <message>
        <source>Firma: </source>
        <translation>Ditta: </translation>
    </message>
    <message>
        <source>Abt: </source>
        <translation>Reparto: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Ort: </source>
        <translation>Città: </translation>
    </message>
    <message>
        <source>Straße: </source>
        <translation>Via: </translation>
    </message>
    <message>
        <source>Land:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Kurze Beschreibung (max. 10 Zeilen)</source>
        <translation>Breve descrizione (max. 10 righe)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Informationen zum Datensatz</source>
        <translation>Informazioni sul set di dati</translation>
    </message>
    <message>
        <source>Kelvaro für Windows / Spezial Version  Ausdruck der Register</source>
        <translation>Kelvaro per Windows / Versione speciale  Stampa dei registri</translation>
    </message>
    <message>
        <source>Version: %1/ Typ: %2 B:%3</source>
        <translation>Versione: %1/ Tipo: %2 B:%3</translation>
    </message>
    <message>
        <source>Typ: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Gedruckt: %1</source>
        <translation>Stampato: %1</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Ditta:</translation>
    </message>
    <message>
        <source>Abt:</source>
        <translation>Reparto:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Straße:</source>
        <translation>Via:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>:  Nur Empfänger</source>
        <translation>:  Solo ricevitore</translation>
    </message>
    <message>
        <source>:  Sender/Empfänger</source>
        <translation>:  Trasmettitore/ricevitore</translation>
    </message>
    <message>
        <source>:  Sensor gesperrt</source>
        <translation>:  DUXO bloccato</translation>
    </message>
    <message>
        <source>:  Nur Sender</source>
        <translation>:  Solo trasmettitore</translation>
    </message>
    <message>
        <source>:   Anf.Schalt. = %1 mm</source>
        <translation>:   Inizio comm. = %1 mm</translation>
    </message>
    <message>
        <source>:   Ende Schalt.= %1 mm</source>
        <translation>:   Fine comm.  = %1 mm</translation>
    </message>
    <message>
        <source>:   Blindzone   = %1 mm</source>
        <translation>:   Zona cieca  = %1 mm</translation>
    </message>
    <message>
        <source>:   Erfass.Ber. = %1 mm</source>
        <translation>:   Campo ril.  = %1 mm</translation>
    </message>
    <message>
        <source>:   Hysterese   = %1 mm</source>
        <translation>:   Isteresi    = %1 mm</translation>
    </message>
    <message>
        <source>:   Mittelwert  = %1</source>
        <translation>:   Media       = %1</translation>
    </message>
    <message>
        <source>:   Dämpfung    = %1</source>
        <translation>:   Smorzamento = %1</translation>
    </message>
    <message>
        <source>:   Anf.Analog  = %1 mm</source>
        <translation>:   Inizio anal.= %1 mm</translation>
    </message>
    <message>
        <source>:   Ende Analog = %1 mm</source>
        <translation>:   Fine anal.  = %1 mm</translation>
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
        <translation>:  frequenza di commutazione veloce</translation>
    </message>
    <message>
        <source>:  normale Schaltfrequenz</source>
        <translation>:  frequenza di commutazione normale</translation>
    </message>
    <message>
        <source>:  Fallende  Kennlinie</source>
        <translation>:  Caratteristica  discendente</translation>
    </message>
    <message>
        <source>:  Steigende Kennlinie</source>
        <translation>:  Caratteristica ascendente</translation>
    </message>
    <message>
        <source>:  Analog Kennlinie programmierbar</source>
        <translation>:  Caratteristica analogica programmabile</translation>
    </message>
    <message>
        <source>:  Analog Kennlinie einstellbar mit Poti</source>
        <translation>:  Caratteristica analogica regolabile con potenziometro</translation>
    </message>
    <message>
        <source>:  Schaltzustand gespeichert</source>
        <translation>:  Stato di commutazione memorizzato</translation>
    </message>
    <message>
        <source>:  Schaltzustand nicht gespeichert</source>
        <translation>:  Stato di commutazione non memorizzato</translation>
    </message>
    <message>
        <source>:  Schaltpunkte programmierbar</source>
        <translation>:  Punti di commutazione programmabili</translation>
    </message>
    <message>
        <source>:  Schaltpunkte einstellbar mit Potis</source>
        <translation>:  Punti di commutazione regolabili con potenziometri</translation>
    </message>
    <message>
        <source>:  Ausgangsfunktion : Schliesser</source>
        <translation>:  Funzione uscita : normalmente aperto</translation>
    </message>
    <message>
        <source>:  Ausgangsfunktion : Öffner</source>
        <translation>:  Funzione uscita : normalmente chiuso</translation>
    </message>
    <message>
        <source>:  Temp.Kompensation AN   </source>
        <translation>:  Compens. temp. ON      </translation>
    </message>
    <message>
        <source>:  Temp.Kompensation AUS  </source>
        <translation>:  Compens. temp. OFF     </translation>
    </message>
    <message>
        <source>:  Erweiterte Hysterese   </source>
        <translation>:  Isteresi estesa        </translation>
    </message>
    <message>
        <source>:  Normale Hysterese      </source>
        <translation>:  Isteresi normale       </translation>
    </message>
    <message>
        <source>:  Multiplex Anzahl : %1</source>
        <translation>:  Numero multiplex : %1</translation>
    </message>
    <message>
        <source>:  Multiplex Adresse : %1</source>
        <translation>:  Indirizzo multiplex : %1</translation>
    </message>
    <message>
        <source>:  PWM-Ausgang</source>
        <translation>:  Uscita PWM</translation>
    </message>
</context>
</TS>
