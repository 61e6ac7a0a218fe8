<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="de">
<context>
    <name>OptionUmschalten</name>
    <message>
        <source>Eingestellt: Schließer<byte value="xd"/>Ändern in: Öffner?</source>
        <translation>Ajustado: normalmente aberto<byte value="xd"/>Alterar para: normalmente fechado ?</translation>
    </message>
    <message>
        <source>Eingestellt: Öffner<byte value="xd"/>Ändern in: Schließer ?</source>
        <translation>Ajustado: normalmente fechado<byte value="xd"/>Alterar para: normalmente aberto ?</translation>
    </message>
    <message>
        <source>Eingestellt: Programmierbar<byte value="xd"/>Ändern in:  Potentiometer ?</source>
        <translation>Ajustado: programável<byte value="xd"/>Alterar para: potenciómetro ?</translation>
    </message>
    <message>
        <source>Eingestellt: Potentiometer<byte value="xd"/>Ändern in:  Programmierbar ?</source>
        <translation>Ajustado: potenciómetro<byte value="xd"/>Alterar para: programável ?</translation>
    </message>
    <message>
        <source>Eingestellt: nicht gespeichert<byte value="xd"/>Ändern in:  gespeichert ?</source>
        <translation>Ajustado: não memorizado<byte value="xd"/>Alterar para: memorizado ?</translation>
    </message>
    <message>
        <source>Eingestellt: gespeichert<byte value="xd"/>Ändern in:  nicht gespeichert ?</source>
        <translation>Ajustado: memorizado<byte value="xd"/>Alterar para: não memorizado ?</translation>
    </message>
    <message>
        <source>Eingestellt: %1 schnell<byte value="xd"/>Ändern in:  %1 normal ?</source>
        <translation>Ajustado: %1 rápida<byte value="xd"/>Alterar para: %1 normal ?</translation>
    </message>
    <message>
        <source>Eingestellt: %1 normal<byte value="xd"/>Ändern in:  %1 schnell ?</source>
        <translation>Ajustado: %1 normal<byte value="xd"/>Alterar para: %1 rápida ?</translation>
    </message>
    <message>
        <source>Eingestellt: Kennlinie fallend<byte value="xd"/>Ändern in: Kennlinie steigend ?</source>
        <translation>Ajustado: característica decrescente<byte value="xd"/>Alterar para: característica crescente ?</translation>
    </message>
    <message>
        <source>Eingestellt: Kennlinie steigend<byte value="xd"/>Ändern in: Kennlinie fallend ?</source>
        <translation>Ajustado: característica crescente<byte value="xd"/>Alterar para: característica decrescente ?</translation>
    </message>
    <message>
        <source>Eingestellt: programmierbar<byte value="xd"/>Ändern in: Potentiometer ?</source>
        <translation>Ajustado: programável<byte value="xd"/>Alterar para: potenciómetro ?</translation>
    </message>
    <message>
        <source>Eingestellt: Potentiometer<byte value="xd"/>Ändern in: programmierbar ?</source>
        <translation>Ajustado: potenciómetro<byte value="xd"/>Alterar para: programável ?</translation>
    </message>
    <message>
        <source>Eingestellt: 4..20mA<byte value="xd"/>Ändern in: 0..20mA ?</source>
        <translation>Ajustado: 4..20mA<byte value="xd"/>Alterar para: 0..20mA ?</translation>
    </message>
    <message>
        <source>Eingestellt: 0..20mA<byte value="xd"/>Ändern in: 4..20mA ?</source>
        <translation>Ajustado: 0..20mA<byte value="xd"/>Alterar para: 4..20mA ?</translation>
    </message>
    <message>
        <source>Eingestellt: Temperaturkompensation Aus<byte value="xd"/>Ändern in:  Temperaturkompensation Ein ?</source>
        <translation>Ajustado: compensação de temperatura desligada<byte value="xd"/>Alterar para: compensação de temperatura ligada ?</translation>
    </message>
    <message>
        <source>Eingestellt: Temperaturkompensation Ein<byte value="xd"/>Ändern in:  Temperaturkompensation Aus ?</source>
        <translation>Ajustado: compensação de temperatura ligada<byte value="xd"/>Alterar para: compensação de temperatura desligada ?</translation>
    </message>
    <message>
        <source>Eingestellt: PWM-Ausgang<byte value="xd"/>Ändern in:  Schaltausgang ?</source>
        <translation>Ajustado: saída PWM<byte value="xd"/>Alterar para: saída digital ?</translation>
    </message>
    <message>
        <source>Eingestellt: Hysterese normal<byte value="xd"/>Ändern in: Hysterese erweitert ?</source>
        <translation>Ajustado: histerese normal<byte value="xd"/>Alterar para: histerese estendida ?</translation>
    </message>
    <message>
        <source>Eingestellt: Hysterese erweitert<byte value="xd"/>Ändern in: Hysterese normal ?</source>
        <translation>Ajustado: histerese estendida<byte value="xd"/>Alterar para: histerese normal ?</translation>
    </message>
    <message>
        <source>Eingestellt: Ausgangsfrequenz hoch<byte value="xd"/>Ändern in: Ausgangsfrequenz niedrig ?</source>
        <translation>Ajustado: frequência de saída alta<byte value="xd"/>Alterar para: frequência de saída baixa ?</translation>
    </message>
    <message>
        <source>Eingestellt: Ausgangsfrequenz niedrig<byte value="xd"/>Ändern in: Ausgangsfrequenz hoch ?</source>
        <translation>Ajustado: frequência de saída baixa<byte value="xd"/>Alterar para: frequência de saída alta ?</translation>
    </message>
    <message>
        <source>Potentiometer Einstellfehler<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Erro de ajuste do potenciómetro<byte value="xd"/>Programar o DUXO ?</translation>
    </message>
</context>
<context>
    <name>AufloesungMelden</name>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="223"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Schalt.Anfang:</source>
        <translation>Resolução excedida !<byte value="xd"/>Novo início da faixa de comutação:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="230"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Schalt.Ende:</source>
        <translation>Resolução excedida !<byte value="xd"/>Novo fim da faixa de comutação:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="237"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Hysterese:</source>
        <translation>Resolução excedida !<byte value="xd"/>Nova histerese:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="243"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Erfassungsbereich:</source>
        <translation>Resolução excedida !<byte value="xd"/>Nova faixa de detecção:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="249"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neue Blindzone:</source>
        <translation>Resolução excedida !<byte value="xd"/>Nova zona cega:</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="256"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Analog Anf.</source>
        <translation>Resolução excedida !<byte value="xd"/>Novo início do valor analóg.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxProg.cpp" line="263"/>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Analog End.:</source>
        <translation>Resolução excedida !<byte value="xd"/>Novo fim do valor analóg.:</translation>
    </message>
</context>
<context>
    <name>kvx::Twerteform</name>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="330"/>
        <location filename="../tools/Zbwerte.cpp" line="417"/>
        <source>Werte</source>
        <translation>Valores</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="331"/>
        <source>Beschreibung</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="336"/>
        <source>Bitte geben Sie Ihrer Daten in die entsprechenden Felder ein:</source>
        <translation>Por favor, insira os seus dados nos campos correspondentes:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="337"/>
        <source>Firma :</source>
        <translation>Empresa :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="338"/>
        <source>Name :</source>
        <translation>Nome :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="339"/>
        <source>Abt :</source>
        <translation>Depto :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="340"/>
        <source>Straße :</source>
        <translation>Rua :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="341"/>
        <source>Ort :</source>
        <translation>Cidade :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="342"/>
        <source>Hier können Sie eine kurze Beschreibung Ihrer Anwendung eingeben:</source>
        <translation>Aqui pode inserir uma breve descrição da sua aplicação:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="343"/>
        <source>Werte ausdrucken</source>
        <translation>Imprimir valores</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="344"/>
        <source>Zurück zum Hauptbildschirm</source>
        <translation>Voltar à tela principal</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="345"/>
        <source>    Drucken    </source>
        <translation>    Imprimir    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="346"/>
        <source>    Zurück    </source>
        <translation>    Voltar    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="69"/>
        <source>Anfang Schaltbereich</source>
        <translation>Início da faixa de comutação</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="70"/>
        <source>Ende Schaltbereich</source>
        <translation>Fim da faixa de comutação</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="71"/>
        <source>Blindzone</source>
        <translation>Zona cega</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="72"/>
        <source>Erfassungsbereich Ende</source>
        <translation>Fim da faixa de detecção</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="73"/>
        <source>Schalthysterese</source>
        <translation>Histerese de comutação</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="74"/>
        <source>Mittelwert</source>
        <translation>Valor médio</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="75"/>
        <source>Empfänger Dämpfung</source>
        <translation>Amortecimento do receptor</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="76"/>
        <source>Anfang Analogbereich</source>
        <translation>Início da faixa analógica</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="77"/>
        <source>Ende Analogbereich</source>
        <translation>Fim da faixa analógica</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="134"/>
        <source>Funktionsmaske</source>
        <translation>Máscara de funções</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="142"/>
        <source>schnelle Schaltfrequenz</source>
        <translation>frequência de comutação rápida</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="143"/>
        <source>normale Schaltfrequenz</source>
        <translation>frequência de comutação normal</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="144"/>
        <source>Fallende  Kennlinie</source>
        <translation>Característica descendente</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="145"/>
        <source>Steigende Kennlinie</source>
        <translation>Característica ascendente</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="146"/>
        <source>Analog Kennlinie programmierbar</source>
        <translation>Característica analógica programável</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="147"/>
        <source>Analog Kennlinie einstellbar mit Poti</source>
        <translation>Característica analógica ajustável por potenciômetro</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="148"/>
        <source>Schaltzustand gespeichert</source>
        <translation>Estado de comutação memorizado</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="149"/>
        <source>Schaltzustand nicht gespeichert</source>
        <translation>Estado de comutação não memorizado</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="150"/>
        <source>Schaltpunkte programmierbar</source>
        <translation>Pontos de comutação programáveis</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="151"/>
        <source>Schaltpunkte einstellbar mit Potis</source>
        <translation>Pontos de comutação ajustáveis por potenciômetros</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="152"/>
        <source>Ausgangsfunktion : Schliesser</source>
        <translation>Função de saída : Normalmente aberto</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="153"/>
        <source>Ausgangsfunktion : Öffner</source>
        <translation>Função de saída : Normalmente fechado</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="155"/>
        <source>Nur Empfänger</source>
        <translation>Somente receptor</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="156"/>
        <source>Sender/Empfänger</source>
        <translation>Emissor/Receptor</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="157"/>
        <source>Sensor gesperrt</source>
        <translation>DUXO inibido</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="158"/>
        <source>Nur Sender</source>
        <translation>Somente emissor</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="162"/>
        <source>Temp.Kompensation AN   </source>
        <translation>Compensação temp. ON   </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="163"/>
        <source>Temp.Kompensation AUS  </source>
        <translation>Compensação temp. OFF  </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="164"/>
        <source>Erweiterte Hysterese   </source>
        <translation>Histerese estendida    </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="165"/>
        <source>Normale Hysterese      </source>
        <translation>Histerese normal       </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="166"/>
        <source>Multiplex Anzahl : </source>
        <translation>Multiplex quantidade : </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="167"/>
        <source>Multiplex Adresse : </source>
        <translation>Multiplex endereço : </translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="169"/>
        <source>PWM-Ausgang</source>
        <translation>Saída PWM</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="416"/>
        <source>KELVARO für Windows</source>
        <translation>KELVARO para Windows</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Firma:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Abt:</source>
        <translation>Depto:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>Straße:</source>
        <translation>Rua:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="422"/>
        <source>ORT:</source>
        <translation>CIDADE:</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="428"/>
        <source>Beschreibung der Anwendung :</source>
        <translation>Descrição da aplicação :</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="433"/>
        <source>DUXO / Sensortyp</source>
        <translation>DUXO / Tipo</translation>
    </message>
    <message>
        <location filename="../tools/Zbwerte.cpp" line="433"/>
        <source>Gespeicherte Werte</source>
        <translation>Valores memorizados</translation>
    </message>
</context>
<context>
    <name>ComOeffnen</name>
    <message>
        <location filename="../link/kvxRS232.cpp" line="66"/>
        <source>OPEN Error : %1 already open !</source>
        <translation>Erro OPEN : %1 já aberta !</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="69"/>
        <source>OPEN Error : %1 not ready !</source>
        <translation>Erro OPEN : %1 não está pronta !</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="72"/>
        <source>OPEN Error : %1 is locked ! </source>
        <translation>Erro OPEN : %1 está bloqueada ! </translation>
    </message>
</context>
<context>
    <name>DebugDateiOeffnen</name>
    <message>
        <location filename="../link/Zbdebug.cpp" line="105"/>
        <source>Open Error Debug File%1 : kvxdebug.txt</source>
        <translation>Erro ao abrir o arquivo de depuração%1 : kvxdebug.txt</translation>
    </message>
</context>
<context>
    <name>DispError</name>
    <message>
        <location filename="../link/kvxLesen.cpp" line="125"/>
        <source>Prüfsummefehler</source>
        <translation>Erro de verificação de caracteres</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="126"/>
        <source>Kommunikationsfehler PC-KELVARO</source>
        <translation>Erro de comunicação</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="127"/>
        <source>Falscher Typ oder kein Sensor vorhanden</source>
        <translation>Tipo incorreto ou DUXO não conectado</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="128"/>
        <source>Sensor fehlt</source>
        <translation>DUXO perdido</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="129"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Sincronizando DUXO com interface</translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="328"/>
        <source>Send: </source>
        <translation>Enviado: </translation>
    </message>
    <message>
        <location filename="../link/kvxLesen.cpp" line="330"/>
        <source>Empf: </source>
        <translation>Recebido: </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="33"/>
        <location filename="../platform/HelpViewer.cpp" line="134"/>
        <source>Hilfe</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="172"/>
        <source>Die Hilfedatei %1 wurde nicht gefunden.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <location filename="../platform/HelpViewer.cpp" line="183"/>
        <source>Die Hilfedatei %1 enthält kein Thema %2.</source>
        <translation>O arquivo de ajuda %1 não contém o tópico %2.</translation>
    </message>
</context>
<context>
    <name>IniLesen</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="75"/>
        <source>Neuigkeiten und Hilfe zu Ultraschall Sensoren<byte value="xd"/>finden Sie unter : </source>
        <translation>Novidades e ajuda sobre DUXO ultra-sônicos<byte value="xd"/>encontram-se em : </translation>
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
        <translation>O arquivo de configurações %1 não pôde ser lido ao iniciar o programa.<byte value="xd"/>Ele não será sobrescrito, as configurações não serão salvas.</translation>
    </message>
</context>
<context>
    <name>LeseDUXOSensorTyp</name>
    <message>
        <location filename="../link/kvxLesen.cpp" line="542"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Sincronizando DUXO com interface</translation>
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
        <translation>Erro de registro ! Comando:%1-%2</translation>
    </message>
    <message>
        <location filename="../link/kvxwrite.cpp" line="270"/>
        <source>Emergency Stop</source>
        <translation>Parada de emergência</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="231"/>
        <source>Kontrolle</source>
        <translation>Verificação</translation>
    </message>
</context>
<context>
    <name>RegisterSchreiben</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="451"/>
        <source>Wert wird programmiert !</source>
        <translation>Programando o valor !</translation>
    </message>
</context>
<context>
    <name>RegisterSenden</name>
    <message>
        <location filename="../link/kvxwrite.cpp" line="536"/>
        <source>Prüfsummefehler&lt;%1&gt;</source>
        <translation>Erro de verificação de caracteres&lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>ResetDatenLesenAlt</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="292"/>
        <source>Read RESALT.TMP: falsche Kennung</source>
        <translation>Read RESALT.TMP: identificação incorreta</translation>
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
        <translation>RESALT.TMP contém os dados de reinicialização de outro DUXO (família %1, faixa %2).<byte value="xd"/>O estado inicial não é restaurado.</translation>
    </message>
</context>
<context>
    <name>ResetDatenLesenNeu</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="307"/>
        <source>Read RESNEU.TMP: falsche Kennung</source>
        <translation>Read RESNEU.TMP: identificação incorreta</translation>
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
        <translation>RESNEU.TMP contém os dados de reinicialização de outro DUXO (família %1, faixa %2).<byte value="xd"/>O estado inicial não é restaurado.</translation>
    </message>
</context>
<context>
    <name>ResetDatenSchreibenAlt</name>
    <message>
        <location filename="../link/kvxDatei.cpp" line="286"/>
        <source>Write RESALT.TMP: falsche Kennung</source>
        <translation>Write RESALT.TMP: identificação incorreta</translation>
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
        <translation>Write RESNEU.TMP: identificação incorreta</translation>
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
        <translation>Verificação</translation>
    </message>
    <message>
        <location filename="../link/kvxwrite.cpp" line="569"/>
        <source>Fehler:TE/F4<byte value="xd"/>Wert wurde nicht programmiert!</source>
        <translation>Erro:TE/F4<byte value="xd"/>O valor não foi programado!</translation>
    </message>
</context>
<context>
    <name>TexteSetzen</name>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="30"/>
        <source>Ein</source>
        <comment>sbMeEin</comment>
        <translation>ON</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="31"/>
        <source>Ein</source>
        <comment>MTempEin</comment>
        <translation>ON</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="32"/>
        <source>Aus</source>
        <comment>SbMeAus</comment>
        <translation>OFF</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="33"/>
        <source>Aus</source>
        <comment>MTempAus</comment>
        <translation>OFF</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="34"/>
        <source>Datei</source>
        <comment>M_DA</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="35"/>
        <source>Datensatz öffnen</source>
        <comment>MDopen</comment>
        <translation>Abrir conjunto de dados</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="36"/>
        <source>Datensatz speichern</source>
        <comment>MDstore</comment>
        <translation>Salvar conjunto de dados</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="37"/>
        <source>Drucken</source>
        <comment>Mdruck</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="38"/>
        <source>Drucker einrichten</source>
        <comment>MdruckSetup</comment>
        <translation>Configurar impressora</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="39"/>
        <source>Beenden</source>
        <comment>Mende</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="40"/>
        <source>Bearbeiten</source>
        <comment>M_BE</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="41"/>
        <source>Rückgängig auf Anfangszustand</source>
        <comment>Mrueck</comment>
        <translation>Desfazer até o estado inicial</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="42"/>
        <source>Rückgängig; Letzter Befehl</source>
        <comment>Mundo</comment>
        <translation>Desfazer; último comando</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="43"/>
        <source>Sensor neu auslesen</source>
        <comment>MBlesen</comment>
        <translation>Ler DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="44"/>
        <source>Sensor mit Interface verbinden</source>
        <comment>Minterface</comment>
        <translation>Conectar DUXO ao Interface</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="45"/>
        <source>Sensor mit SPS verbinden</source>
        <comment>Msps</comment>
        <translation>Conectar DUXO a PLC</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="46"/>
        <source>Keine Warnung beim Programmieren</source>
        <comment>MStill</comment>
        <translation>Programar sem avisos de cuidados</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="47"/>
        <source>Warnung beim Programmieren</source>
        <comment>MWarnung</comment>
        <translation>Programar com avisos de cuidados</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="48"/>
        <source>Optionen</source>
        <comment>MOption</comment>
        <translation>Opções</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="49"/>
        <source>Autostart Aus</source>
        <comment>MAutoStart</comment>
        <translation>Auto Arranque OFF</translation>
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
        <translation>Ver</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="52"/>
        <source>Tabelle</source>
        <comment>Mtabelle</comment>
        <translation>Tabela</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="53"/>
        <source>Standard Bildschirm</source>
        <comment>M480crt</comment>
        <translation>Tela padrão</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="54"/>
        <source>Maximale Größe</source>
        <comment>MmaxCRT</comment>
        <translation>Tamanho máximo</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="55"/>
        <source>Große Anzeige</source>
        <comment>MBig</comment>
        <translation>Display grande</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="56"/>
        <source>Schaltausgang</source>
        <comment>M_SA</comment>
        <translation>Saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="57"/>
        <source>Schaltausgang</source>
        <comment>MPWMAus</comment>
        <translation>Saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="58"/>
        <source>Schaltausgang</source>
        <comment>M_T49</comment>
        <translation>Saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="59"/>
        <source>Anfang Schaltbereich</source>
        <comment>ManSchalt</comment>
        <translation>Início da faixa de comutação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="60"/>
        <source>Ende Schaltbereich</source>
        <comment>MendSchalt</comment>
        <translation>Fim da faixa de comutação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="61"/>
        <source>Hysterese</source>
        <comment>MHyWert</comment>
        <translation>Histerese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="62"/>
        <source>Hysterese</source>
        <comment>MHySet</comment>
        <translation>Histerese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="63"/>
        <source>Ausgangsfunktion</source>
        <comment>MSaus</comment>
        <translation>Função da saída</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="64"/>
        <source>Schließer</source>
        <comment>Mschliesser</comment>
        <translation>Normalmente aberto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="65"/>
        <source>Schließer</source>
        <comment>M_ASS</comment>
        <translation>Normalmente aberto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="66"/>
        <source>Öffner</source>
        <comment>moeffner</comment>
        <translation>Normalmente fechado</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="67"/>
        <source>Öffner</source>
        <comment>M_ASOE</comment>
        <translation>Normalmente fechado</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="68"/>
        <source>Einstellung</source>
        <comment>MSein</comment>
        <translation>Parametrização</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="69"/>
        <source>Einstellung</source>
        <comment>M_EI</comment>
        <translation>Parametrizações</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="70"/>
        <source>Einstellung</source>
        <comment>MAein</comment>
        <translation>Parametrização</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="71"/>
        <source>Einstellung</source>
        <comment>MPein</comment>
        <translation>Parametrização</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="72"/>
        <source>Potentiometer</source>
        <comment>MSpoti</comment>
        <translation>Potenciômetro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="73"/>
        <source>Potentiometer</source>
        <comment>MApoti</comment>
        <translation>Potenciômetro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="74"/>
        <source>Potentiometer</source>
        <comment>MPpoti</comment>
        <translation>Potenciômetro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="75"/>
        <source>Programmierbar</source>
        <comment>MSprog</comment>
        <translation>Programável</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="76"/>
        <source>Programmierbar</source>
        <comment>MPprog</comment>
        <translation>Programável</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="77"/>
        <source>Ausgangszustand</source>
        <comment>MSzustand</comment>
        <translation>Estado da saída</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="78"/>
        <source>gespeichert</source>
        <comment>Mlatched</comment>
        <translation>memorizado</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="79"/>
        <source>nicht gespeichert</source>
        <comment>MnotLatched</comment>
        <translation>não memorizado</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="80"/>
        <source>Blindzone</source>
        <comment>Mblind</comment>
        <translation>Zona cega</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="81"/>
        <source>Erfassungsbereich</source>
        <comment>Merfass</comment>
        <translation>Faixa de detecção</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="82"/>
        <source>Mittelwert</source>
        <comment>Mmittel</comment>
        <translation>Valor médio</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="83"/>
        <source>Dämpfung</source>
        <comment>Mdaempfung</comment>
        <translation>Amortecimento</translation>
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
        <translation>estendida</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="87"/>
        <source>Temperaturkompensation</source>
        <comment>MTemp</comment>
        <translation>Compensação de temperatura</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="88"/>
        <source>Schaltfrequenz</source>
        <comment>MFrq</comment>
        <translation>Frequência de comutação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="89"/>
        <source>schnell</source>
        <comment>MFrqSchnell</comment>
        <translation>rápida</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="90"/>
        <source>Funktionsmodus</source>
        <comment>Mmode</comment>
        <translation>Modo de funcionamento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="91"/>
        <source>Sender/Empfänger</source>
        <comment>MtxRx</comment>
        <translation>Emissor/Receptor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="92"/>
        <source>Nur Sender</source>
        <comment>MTx</comment>
        <translation>Somente emissor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="93"/>
        <source>Nur Empfänger</source>
        <comment>MRx</comment>
        <translation>Somente receptor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="94"/>
        <source>Sensor gesperrt</source>
        <comment>Mlocked</comment>
        <translation>DUXO inibido</translation>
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
        <translation>Frequência de saída</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="97"/>
        <source>niedrig</source>
        <comment>MFoutLangsam</comment>
        <translation>baixa</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="98"/>
        <source>hoch</source>
        <comment>MFoutSchnell</comment>
        <translation>alta</translation>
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
        <translation>Saída Analógica </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="101"/>
        <source>Anfang Analogwert</source>
        <comment>ManAnalog</comment>
        <translation>Início do valor analógico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="102"/>
        <source>Ende Analogwert</source>
        <comment>MendAnalog</comment>
        <translation>Fim do valor analógico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="103"/>
        <source>Kennlinie</source>
        <comment>Mkenn</comment>
        <translation>Característica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="104"/>
        <source>Kennlinie</source>
        <comment>MPkenn</comment>
        <translation>Característica</translation>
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
        <translation>programável</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="110"/>
        <source>Strombereich</source>
        <comment>Mstrom</comment>
        <translation>Faixa de corrente</translation>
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
        <translation>Saída PWN </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="114"/>
        <source>Anfang PWM Wert</source>
        <comment>MAnfPWM</comment>
        <translation>Início do valor PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="115"/>
        <source>Ende PWM Wert</source>
        <comment>MEndPWM</comment>
        <translation>Fim do valor PWM</translation>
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
        <translation>Frequência</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="119"/>
        <source>min%</source>
        <comment>MminPro</comment>
        <translation>mín%</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="120"/>
        <source>max%</source>
        <comment>MMaxPro</comment>
        <translation>máx%</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="121"/>
        <source>PWM-Bereich</source>
        <comment>MPWMBereich</comment>
        <translation>Faixa PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="122"/>
        <source>Default</source>
        <comment>MPWMdefault</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="123"/>
        <source>User</source>
        <comment>MPWMuser</comment>
        <translation>Usuário</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="124"/>
        <source>Potiabgleich</source>
        <comment>pMPWMPoti</comment>
        <translation>Ajuste dos potenciômetros</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="125"/>
        <source>Vollmeldung Smax</source>
        <comment>M_Smax</comment>
        <translation>Sinal cheio Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="126"/>
        <source>Vollmeldung Smax</source>
        <comment>M_Pmax</comment>
        <translation>Sinal cheio Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="127"/>
        <source>Leermeldung Smin</source>
        <comment>M_Smin</comment>
        <translation>Sinal vazio Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="128"/>
        <source>Leermeldung Smin</source>
        <comment>M_Pmin</comment>
        <translation>Sinal vazio Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="129"/>
        <source>Hysterese für Smax</source>
        <comment>M_Hmax</comment>
        <translation>Histerese para Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="130"/>
        <source>Hysterese für Smin</source>
        <comment>M_Hmin</comment>
        <translation>Histerese para Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="131"/>
        <source>Mittelwert Standard</source>
        <comment>M_MStd</comment>
        <translation>Valor médio padrão</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="132"/>
        <source>Mittelwert Reduziert</source>
        <comment>M_MRed</comment>
        <translation>Valor médio reduzido</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="133"/>
        <source>Wert</source>
        <comment>M_RedWert</comment>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="134"/>
        <source>Bereich</source>
        <comment>M_RedBereich</comment>
        <translation>Faixa</translation>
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
        <translation>inibido</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="137"/>
        <source>Anzahl der Messungen</source>
        <comment>M_Panz</comment>
        <translation>Número de medições</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="138"/>
        <source>Ausgang Smin</source>
        <comment>M_ASmin</comment>
        <translation>Saída Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="139"/>
        <source>Hilfe</source>
        <comment>M_HI</comment>
        <translation>Ajuda</translation>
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
        <translation>Contatar com Harnwick</translation>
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
        <translation>Início da comutação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="146"/>
        <source>Ende Schaltbereich</source>
        <comment>SElabel</comment>
        <translation>Fim da comutação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="147"/>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Histerese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="148"/>
        <source>  Ausgangsfunktion  </source>
        <comment>AusgangGroup</comment>
        <translation>  Função da saída  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="149"/>
        <source>  Schließer</source>
        <comment>AusgangGroup item 0</comment>
        <translation>  Normalmente aberto</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="150"/>
        <source>  Öffner</source>
        <comment>AusgangGroup item 1</comment>
        <translation>  Normalmente fechado</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="151"/>
        <source>  Einstellung  </source>
        <comment>EinstGroup</comment>
        <translation>  Parametrização  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="152"/>
        <source>  Einstellung  </source>
        <comment>AnalogEinGroup</comment>
        <translation>  Parametrização  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="153"/>
        <source>  Einstellung  </source>
        <comment>EinBox</comment>
        <translation>  Parametrização  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="154"/>
        <source>  Potentiometer</source>
        <comment>EinstGroup item 0</comment>
        <translation>  Potenciômetro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="155"/>
        <source>  Potentiometer</source>
        <comment>AnalogEinGroup item 0</comment>
        <translation>  Potenciômetro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="156"/>
        <source>  Potentiometer</source>
        <comment>PEinGroup item 0</comment>
        <translation>  Potenciômetro</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="157"/>
        <source>  Programmierbar</source>
        <comment>EinstGroup item 1</comment>
        <translation>  Programável</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="158"/>
        <source>  Ausgangszustand  </source>
        <comment>ZustandGroup</comment>
        <translation>  Estado da saída  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="159"/>
        <source>  gespeichert</source>
        <comment>ZustandGroup item 0</comment>
        <translation>  memorizado</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="160"/>
        <source>  nicht gespeichert</source>
        <comment>ZustandGroup item 1</comment>
        <translation>  não memorizado</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="161"/>
        <source>Blindzone</source>
        <comment>BZlabel</comment>
        <translation>Zona cega</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="162"/>
        <source>Erfassungsbereich</source>
        <comment>EBlabel</comment>
        <translation>Faixa de detecção</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="163"/>
        <source>Mittelwert</source>
        <comment>MWlabel</comment>
        <translation>Valor médio</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="164"/>
        <source>Mittelwert Reduziert</source>
        <comment>MWRedLabel</comment>
        <translation>Valor médio reduzido</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="165"/>
        <source>Mittelwert Reduziert Bereich</source>
        <comment>MWBerLabel</comment>
        <translation>Faixa do valor médio reduzido</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="166"/>
        <source>Dämpfung</source>
        <comment>VSlabel</comment>
        <translation>Amortecimento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="167"/>
        <source>  Hysterese  </source>
        <comment>HYEgroup</comment>
        <translation>  Histerese  </translation>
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
        <translation>  estendida</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="171"/>
        <source>  Temperaturkompensation  </source>
        <comment>TEMPgroup</comment>
        <translation>  Compensação de temperatura  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="172"/>
        <source>  Ein</source>
        <comment>TEMPgroup item 0</comment>
        <translation>  ON</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="173"/>
        <source>  Aus</source>
        <comment>TEMPgroup item 1</comment>
        <translation>  OFF</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="174"/>
        <source>  Schaltfrequenz  </source>
        <comment>FRQGroup</comment>
        <translation>  Frequência de comutação  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="175"/>
        <source>  schnell</source>
        <comment>FRQGroup item 1</comment>
        <translation>  rápida</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="176"/>
        <source> Ausgangsfrequenz </source>
        <comment>FOutGroup</comment>
        <translation> Frequência de saída </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="177"/>
        <source>  niedrig</source>
        <comment>FOutGroup item 0</comment>
        <translation>  baixa</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="178"/>
        <source>  hoch</source>
        <comment>FOutGroup item 1</comment>
        <translation>  alta</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="179"/>
        <source>Anfang Analogwert</source>
        <comment>AAlabel</comment>
        <translation>Início do valor analógico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="180"/>
        <source>Ende Analogwert</source>
        <comment>AElabel</comment>
        <translation>Fim do valor analógico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="181"/>
        <source>  Kennlinie  </source>
        <comment>KennGroup</comment>
        <translation>  Característica  </translation>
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
        <translation>  programável</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="187"/>
        <source>  programmierbar</source>
        <comment>PEinGroup item 1</comment>
        <translation>  programável</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="188"/>
        <source>  Strombereich  </source>
        <comment>StromGroup</comment>
        <translation>  Faixa de corrente  </translation>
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
        <translation>  Saída digital  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="192"/>
        <source>  Analogausgang  </source>
        <comment>AnalogBox</comment>
        <translation>  Saída analógica  </translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="193"/>
        <source>  PWM-Ausgang  </source>
        <comment>PWMBox</comment>
        <translation>  Saída PWM  </translation>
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
        <translation>Início do valor PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="197"/>
        <source>Ende PWM Wert</source>
        <comment>endPlabel</comment>
        <translation>Fim do valor PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="198"/>
        <source>Frequenz</source>
        <comment>frqPlabel</comment>
        <translation>Frequência</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="199"/>
        <source>min%</source>
        <comment>minProLabel</comment>
        <translation>mín%</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="200"/>
        <source>max%</source>
        <comment>maxProLabel</comment>
        <translation>máx%</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="201"/>
        <source>Kennlinie</source>
        <comment>PKennGroup</comment>
        <translation>Característica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="202"/>
        <source>Einstellung</source>
        <comment>PEinGroup</comment>
        <translation>Parametrização</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="203"/>
        <source>PWM-Bereich</source>
        <comment>pBereichGroup</comment>
        <translation>Faixa PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="204"/>
        <source>  Default</source>
        <comment>pBereichGroup item 0</comment>
        <translation>  Padrão</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="205"/>
        <source>  User</source>
        <comment>pBereichGroup item 1</comment>
        <translation>  Usuário</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="206"/>
        <source>Hysterese für Smin</source>
        <comment>HY2label</comment>
        <translation>Histerese para Smin</translation>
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
        <translation>  Vazio Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="209"/>
        <source>  Voll Smax</source>
        <comment>TeachGroupe item 1</comment>
        <translation>  Cheio Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="210"/>
        <source>  gesperrt</source>
        <comment>TeachGroupe item 2</comment>
        <translation>  inibido</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="213"/>
        <source>Interface an COM1</source>
        <comment>kCOM1</comment>
        <translation>Interface ao COM1</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="214"/>
        <source>Interface an COM2</source>
        <comment>kCom2</comment>
        <translation>Interface ao COM2</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="215"/>
        <source>Kein Interface angeschlossen.</source>
        <comment>kDemo</comment>
        <translation>Interface não conectada</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="216"/>
        <source>Automatische Erkennung</source>
        <comment>kAuto</comment>
        <translation>Auto seleção COM</translation>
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
        <translation> 6 .. 30cm  / saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="221"/>
        <source>20 .. 130cm / Schaltausgang</source>
        <comment>DL7200</comment>
        <translation>20 .. 130cm / saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="222"/>
        <source>40 .. 300cm / Schaltausgang</source>
        <comment>DL7120</comment>
        <translation>40 .. 300cm / saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="223"/>
        <source>60 .. 600cm / Schaltausgang</source>
        <comment>DL780</comment>
        <translation>60 .. 600cm / saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="224"/>
        <source> 6 .. 30cm  / Schalt- und Analogausgang</source>
        <comment>DL8400</comment>
        <translation> 6 .. 30cm  / saída digital e analógica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="225"/>
        <source>20 .. 130cm / Schalt- und Analogausgang</source>
        <comment>DL8200</comment>
        <translation>20 .. 130cm / saída digital e analógica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="226"/>
        <source>40 .. 300cm / Schalt- und Analogausgang</source>
        <comment>DL8120</comment>
        <translation>40 .. 300cm / saída digital e analógica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="227"/>
        <source>60 .. 600cm / Schalt- und Analogausgang</source>
        <comment>DL880</comment>
        <translation>60 .. 600cm / saída digital e analógica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="228"/>
        <source> 1 .. 10 m  / Schalt- und Analogausgang</source>
        <comment>DL860</comment>
        <translation> 1 .. 10 m  / saída digital e analógica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="229"/>
        <source> 5 .. 30cm  / Schaltausgang</source>
        <comment>DK400S</comment>
        <translation> 5 .. 30cm  / saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="230"/>
        <source>15 .. 100cm / Schaltausgang</source>
        <comment>DK200S</comment>
        <translation>15 .. 100cm / saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="231"/>
        <source> 5 .. 30cm  / Analogausgang</source>
        <comment>DK400A</comment>
        <translation> 5 .. 30cm  / saída analógica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="232"/>
        <source>15 .. 100cm / Analogausgang</source>
        <comment>DK200A</comment>
        <translation>15 .. 100cm / saída analógica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="233"/>
        <source> 5 .. 30cm  / Frequenzausgang</source>
        <comment>DK400F</comment>
        <translation> 5 .. 30cm  / saída de frequência</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="234"/>
        <source>15 .. 100cm / Frequenzausgang</source>
        <comment>DK200F</comment>
        <translation>15 .. 100cm / saída de frequência</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="235"/>
        <source> 5 .. 30cm / PWM-Ausgang</source>
        <comment>DK400P</comment>
        <translation> 5 .. 30cm / saída PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="236"/>
        <source>15 .. 100cm / PWM-Ausgang</source>
        <comment>DK200P</comment>
        <translation>15 .. 100cm / saída PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="239"/>
        <source>Messen Ein</source>
        <comment>sbMeEin hint</comment>
        <translation>Medição habilitada</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="240"/>
        <source>Messen Aus</source>
        <comment>SbMeAus hint</comment>
        <translation>Medição desabilitada</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="241"/>
        <source>Datei mit Sensor Daten öffnen</source>
        <comment>sbOpen hint</comment>
        <translation>Abrir fixário de dados do DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="242"/>
        <source>Datei mit Sensor Daten speichern</source>
        <comment>sbSave hint</comment>
        <translation>Salvar fixário de dados do DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="243"/>
        <source>Sensor Daten ausdrucken</source>
        <comment>sbPrint hint</comment>
        <translation>Imprimir dados do DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="244"/>
        <source>Sensor neu auslesen</source>
        <comment>sbIn hint</comment>
        <translation>Ler DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="245"/>
        <source>Aktuelle Werte des Sensors anzeigen</source>
        <comment>sbTab hint</comment>
        <translation>Mostrar os valores atuais do DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="246"/>
        <source>Sensor mit der SPS verbinden</source>
        <comment>sbSPS hint</comment>
        <translation>Conectar o DUXO ao PLC</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="247"/>
        <source>Sensor mit dem Interface verbinden</source>
        <comment>sbInter hint</comment>
        <translation>Conectar o DUXO ao interface</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="248"/>
        <source>Helptexte anzeigen</source>
        <comment>sbHelp hint</comment>
        <translation>Mostrar textos de ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="249"/>
        <source>Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>saLI hint</comment>
        <translation>Para ajustar o início da faixa de comutação arraste o símbolo para um novo valor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="250"/>
        <source>Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>saAnf hint</comment>
        <translation>Para ajustar o início da faixa de comutação arraste o símbolo para um novo valor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="251"/>
        <source>Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>seLI hint</comment>
        <translation>Para ajustar o fim da faixa de comutação arraste o símbolo para um novo valor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="252"/>
        <source>Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>seAnf hint</comment>
        <translation>Para ajustar o fim da faixa de comutação arraste o símbolo para um novo valor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="253"/>
        <source>Zum Einstellen des Anfang des Analogbereich ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>aaLi hint</comment>
        <translation>Para ajustar o início da faixa analógica arraste o símbolo para um novo valor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="254"/>
        <source>Zum Einstellen des Ende des Analogbereichs ziehen sie das Symbol auf einen neuen Wert</source>
        <comment>aeLi hint</comment>
        <translation>Para ajustar o fim da faixa analógica arraste o símbolo para um novo valor</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="255"/>
        <source>Anfang Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG</source>
        <comment>SAFeld hint</comment>
        <translation>Início da faixa de comutação ; ajuste no nível SAÍDA DIGITAL</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="256"/>
        <source>Ende Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG</source>
        <comment>SEFeld hint</comment>
        <translation>Fim da faixa de comutação ; ajuste no nível SAÍDA DIGITAL</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="257"/>
        <source>Anfang Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG</source>
        <comment>AAfeld hint</comment>
        <translation>Início da faixa analógica ; ajuste no nível SAÍDA ANALÓGICA</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="258"/>
        <source>Ende Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG</source>
        <comment>AEfeld hint</comment>
        <translation>Fim da faixa analógica ; ajuste no nível SAÍDA ANALÓGICA</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="259"/>
        <source>Entfernung als Strom- bzw. Spannungswert</source>
        <comment>anaFeld hint</comment>
        <translation>Distância como valor de corrente ou de tensão</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="260"/>
        <source>Blindzone ; Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>NBmarke hint</comment>
        <translation>Zona cega ; ajuste no nível PARAMETRIZAÇÕES</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="261"/>
        <source>Blindzone ; Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>NBfeld hint</comment>
        <translation>Zona cega ; ajuste no nível PARAMETRIZAÇÕES</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="262"/>
        <source>Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>EBmarke hint</comment>
        <translation>Faixa de detecção : ajuste no nível PARAMETRIZAÇÕES</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="263"/>
        <source>Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN</source>
        <comment>EBFeld hint</comment>
        <translation>Faixa de detecção : ajuste no nível PARAMETRIZAÇÕES</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="264"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>VSedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="265"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>EBedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="266"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="267"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>BZedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="268"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>SAedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="269"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>SEedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="270"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>HYedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="271"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>AAedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="272"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>AEedit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="273"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWRedEdit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="274"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>MWBerEdit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="275"/>
        <source>Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste</source>
        <comment>HY2edit hint</comment>
        <translation>Colocar novo valor e presionar a tecla enter.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="276"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>SAlabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="277"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>SElabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="278"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HYlabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="279"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>BZlabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="280"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>EBlabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="281"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWlabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="282"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>VSlabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="283"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AAlabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="284"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AElabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="285"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWRedLabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="286"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>MWBerLabel hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="287"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HY2label hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="288"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AusgangGroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="289"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>EinstGroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="290"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>ZustandGroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="291"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>HYEgroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="292"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>TEMPgroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="293"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>FRQGroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="294"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>KennGroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="295"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>AnalogEinGroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="296"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>StromGroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="297"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>FOutGroup hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="298"/>
        <source>Drücken Sie die Rechte Maustaste für Hilfe</source>
        <comment>TeachGroupe hint</comment>
        <translation>Presionar o botão direito do &quot;mouse&quot;  para selecionar a ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="301"/>
        <source>Hilfe</source>
        <comment>SchaltHilfe</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="302"/>
        <source>Hilfe</source>
        <comment>EinHilfe</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="303"/>
        <source>Hilfe</source>
        <comment>AnalogHilfe</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="304"/>
        <source>Anfang Schaltbereich</source>
        <comment>SApopup</comment>
        <translation>Início da faixa de comutação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="305"/>
        <source>Ende Schaltbereich</source>
        <comment>SEpopup</comment>
        <translation>Fim da faixa de comutação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="306"/>
        <source>Hysterese</source>
        <comment>HYpopup</comment>
        <translation>Histerese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="307"/>
        <source>Hysterese</source>
        <comment>HYErwPopup</comment>
        <translation>Histerese</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="308"/>
        <source>Ausgangsfunktion</source>
        <comment>Auspopup</comment>
        <translation>Função da saída</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="309"/>
        <source>Einstellung</source>
        <comment>SchaltEinPopup</comment>
        <translation>Parametrização</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="310"/>
        <source>Einstellung</source>
        <comment>AEinpopup</comment>
        <translation>Parametrização</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="311"/>
        <source>Ausgangszustand</source>
        <comment>AusZuPopUp</comment>
        <translation>Estado da saída</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="312"/>
        <source>Anfang Analogwert</source>
        <comment>AApopup</comment>
        <translation>Início do valor analógico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="313"/>
        <source>Ende Analogwert</source>
        <comment>AEpopup</comment>
        <translation>Fim do valor analógico</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="314"/>
        <source>Kennlinie</source>
        <comment>kennPopup</comment>
        <translation>Característica</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="315"/>
        <source>Strombereich</source>
        <comment>StromPopup</comment>
        <translation>Faixa de corrente</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="316"/>
        <source>Hysterese für Smin</source>
        <comment>HYminPopUp</comment>
        <translation>Histerese para Smin</translation>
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
        <translation>Valor médio reduzido</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="319"/>
        <source>Bereich</source>
        <comment>MWBerPopup</comment>
        <translation>Faixa</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="320"/>
        <source>Blindzone</source>
        <comment>BZpopup</comment>
        <translation>Zona cega</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="321"/>
        <source>Erfassungsbereich</source>
        <comment>EBpopup</comment>
        <translation>Faixa de detecção</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="322"/>
        <source>Mittelwert</source>
        <comment>MWpopup</comment>
        <translation>Valor médio</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="323"/>
        <source>Dämpfung</source>
        <comment>VSpopup</comment>
        <translation>Amortecimento</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="324"/>
        <source>Temperaturkompensation</source>
        <comment>TempPopup</comment>
        <translation>Compensação de temperatura</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="325"/>
        <source>Schaltfrequenz</source>
        <comment>FrqPopup</comment>
        <translation>Frequência de comutação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="326"/>
        <source>Ausgangsfrequenz</source>
        <comment>AusFrqPopUp</comment>
        <translation>Frequência de saída</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="329"/>
        <source>Potentiometer Einstellfehler</source>
        <comment>fFehlermeldung</comment>
        <translation>Establecimento de potenciomêtro equivocado</translation>
    </message>
</context>
<context>
    <name>Verbindungsstatus</name>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="339"/>
        <location filename="../mainwin/zbhaupt.cpp" line="72"/>
        <source>Prüfsummefehler</source>
        <translation>Erro de verificação de caracteres</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="340"/>
        <location filename="../mainwin/zbhaupt.cpp" line="73"/>
        <source>Kommunikationsfehler PC-KELVARO</source>
        <translation>Erro de comunicação</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="341"/>
        <location filename="../mainwin/zbhaupt.cpp" line="74"/>
        <source>Falscher Typ oder kein Sensor vorhanden</source>
        <translation>Tipo incorreto ou DUXO não conectado</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="342"/>
        <location filename="../mainwin/zbhaupt.cpp" line="75"/>
        <source>Sensor fehlt</source>
        <translation>DUXO perdido</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="343"/>
        <location filename="../mainwin/zbhaupt.cpp" line="76"/>
        <source>Sensor und Interface synchronisieren</source>
        <translation>Sincronizando DUXO com interface</translation>
    </message>
</context>
<context>
    <name>WertVonDUXOHolen</name>
    <message>
        <location filename="../link/kvxRS232.cpp" line="178"/>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location filename="../link/kvxRS232.cpp" line="179"/>
        <source>Fehler 5 Gesendet:</source>
        <translation>Erro 5 Enviado:</translation>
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
        <translation>Histerese</translation>
    </message>
</context>
<context>
    <name>Wertdialog</name>
    <message>
        <source>Anzahl der Messungen</source>
        <translation>Número de medições</translation>
    </message>
    <message>
        <source>Min PWM</source>
        <translation>PWM mín</translation>
    </message>
    <message>
        <source>Max.PWM</source>
        <translation>PWM máx</translation>
    </message>
    <message>
        <source>PWM Frequenz</source>
        <translation>Frequência PWM</translation>
    </message>
    <message>
        <source>Min%</source>
        <translation>Mín%</translation>
    </message>
    <message>
        <source>Max%</source>
        <translation>Máx%</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Eingestellt ist : </source>
        <translation>Ajustado : </translation>
    </message>
    <message>
        <source>Geben Sie einen Wert </source>
        <translation>Introduza um valor </translation>
    </message>
    <message>
        <source>zwischen </source>
        <translation>entre </translation>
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
        <translation>Entrada errada! Só são permitidos números !</translation>
    </message>
    <message>
        <source>Bereichsüberschreitung !</source>
        <translation>Fora da faixa !</translation>
    </message>
    <message>
        <source>Einstellung nur über Poti möglich.<byte value="xd"/>Funktionsmaske automatisch ändern ?</source>
        <translation>Ajuste só possível por potenciómetro.<byte value="xd"/>Alterar a máscara de funções automaticamente ?</translation>
    </message>
    <message>
        <source>Mittelwert Reduziert</source>
        <translation>Valor médio reduzido</translation>
    </message>
    <message>
        <source>PWM-Frequenz</source>
        <translation>Frequência PWM</translation>
    </message>
    <message>
        <source>min%</source>
        <translation>mín%</translation>
    </message>
    <message>
        <source>max%</source>
        <translation>máx%</translation>
    </message>
    <message>
        <source>minPWM</source>
        <translation>mínPWM</translation>
    </message>
    <message>
        <source>maxPWM</source>
        <translation>máxPWM</translation>
    </message>
    <message>
        <source>Anfang PWM Wert</source>
        <translation>Início do valor PWM</translation>
    </message>
    <message>
        <source>Ende PWM Wert</source>
        <translation>Fim do valor PWM</translation>
    </message>
    <message>
        <source>Anfang Schaltbereich</source>
        <translation>Início da faixa de comutação</translation>
    </message>
    <message>
        <source>Vollmeldung Smax</source>
        <translation>Sinal cheio Smax</translation>
    </message>
    <message>
        <source>Ende Schaltbereich</source>
        <translation>Fim da faixa de comutação</translation>
    </message>
    <message>
        <source>Leermeldung Smin</source>
        <translation>Sinal vazio Smin</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Histerese</translation>
    </message>
    <message>
        <source>Hysterese für Smax</source>
        <translation>Histerese para Smax</translation>
    </message>
    <message>
        <source>Hysterese für Smin</source>
        <translation>Histerese para Smin</translation>
    </message>
    <message>
        <source>Blindzone</source>
        <translation>Zona cega</translation>
    </message>
    <message>
        <source>Erfassungsbereich</source>
        <translation>Faixa de detecção</translation>
    </message>
    <message>
        <source>Anfang Analogwert</source>
        <translation>Início do valor analógico</translation>
    </message>
    <message>
        <source>Ende Analogwert</source>
        <translation>Fim do valor analógico</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Valor médio</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Amortecimento</translation>
    </message>
</context>
<context>
    <name>BereichReduziertEingeben</name>
    <message>
        <source>Auflösung Überschritten !<byte value="xd"/>Neuer Reduz. Bereich:</source>
        <translation>Resolução excedida !<byte value="xd"/>Nova faixa reduzida:</translation>
    </message>
</context>
<context>
    <name>DaempfungEingeben</name>
    <message>
        <source>Veränderung der Empfindlichkeit<byte value="xd"/>Geringere Reichweite möglich.</source>
        <translation>Alteração da sensibilidade<byte value="xd"/>Alcance menor possível.</translation>
    </message>
</context>
<context>
    <name>FuellstandUmschalten</name>
    <message>
        <source>Wollen Sie den Füllstandsmodus<byte value="xd"/>einschalten ?</source>
        <translation>Deseja ligar<byte value="xd"/>o modo de nível ?</translation>
    </message>
    <message>
        <source>Wollen Sie den Füllstandsmodus<byte value="xd"/>ausschalten ?</source>
        <translation>Deseja desligar<byte value="xd"/>o modo de nível ?</translation>
    </message>
    <message>
        <source>Füllstands Software</source>
        <comment>HYlabel</comment>
        <translation>Level Control</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <comment>HYlabel</comment>
        <translation>Histerese</translation>
    </message>
</context>
<context>
    <name>kvx::TAboutBox</name>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="114"/>
        <source>Version </source>
        <translation>Versão </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="116"/>
        <source>Firma: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="117"/>
        <source>Abt: </source>
        <translation>Depto: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="118"/>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="119"/>
        <source>Ort: </source>
        <translation>Cidade: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="120"/>
        <source>Straße: </source>
        <translation>Rua: </translation>
    </message>
    <message>
        <location filename="../mainwin/Zbfinfo.cpp" line="121"/>
        <source>Land:</source>
        <translation>País:</translation>
    </message>
</context>
<context>
    <name>kvx::TAlertForm</name>
    <message>
        <location filename="../link/Zbalert.cpp" line="110"/>
        <source>Kommunikation</source>
        <translation>Comunicação</translation>
    </message>
</context>
<context>
    <name>kvx::TInputDialog</name>
    <message>
        <location filename="../mainwin/Zbinput.cpp" line="76"/>
        <location filename="../mainwin/Zbinput.cpp" line="93"/>
        <source>Abbruch</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kvx::TKVXFORM</name>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="38"/>
        <source>Geladene Daten überschreiben die Sensor Parameter !<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Os dados carregados substituem os parâmetros do DUXO !<byte value="xd"/>Programar o DUXO ?</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="207"/>
        <source>Interface nicht aktiv.</source>
        <translation>Interface não activa.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="331"/>
        <source>Sensor neu auslesen</source>
        <translation>Ler DUXO</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="443"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="443"/>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="500"/>
        <source>Ausrichthilfe einschalten 8 bit</source>
        <translation>Ligar a ajuda de alinhamento 8 bit</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="501"/>
        <source>Ausrichthilfe einschalten 12 bit</source>
        <translation>Ligar a ajuda de alinhamento 12 bit</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptBefehle.cpp" line="502"/>
        <source>Ausrichthilfe ausschalten</source>
        <translation>Desligar a ajuda de alinhamento</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptFelder.cpp" line="206"/>
        <source>möglich: </source>
        <translation>possível: </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZiehen.cpp" line="0"/>
        <source>Neuer Wert : </source>
        <translation>Novo valor : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptZiehen.cpp" line="0"/>
        <source>Soll dieser Wert programmiert werden ?</source>
        <translation>Deve este valor ser programado ?</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="345"/>
        <source>Sie haben die Funktion &quot;Programm beenden&quot; gewählt.<byte value="xd"/>Wollen Sie KELVARO wirklich beenden ?</source>
        <translation>Você selecionou &quot;saída&quot;<byte value="xd"/>Está seguro de saír do KELVARO ?</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="348"/>
        <location filename="../mainwin/zbhaupt.cpp" line="821"/>
        <source>Kommunikation Sensor - Interface ausgeschaltet.<byte value="xd"/>Einschalten über Taste [EIN] in der Menüleiste.<byte value="xd"/>Programmierung des Sensor ist möglich.</source>
        <translation>Communication DUXO - Interface off line.<byte value="xd"/>Activate commuication with key [ON] in menue.<byte value="xd"/>DUXO programming is possible.</translation>
    </message>
    <message>
        <location filename="../mainwin/kvxTexte.cpp" line="350"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1471"/>
        <source> ----   Messen Aus   ---- </source>
        <translation> ----   Medição desabilitada   ---- </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="108"/>
        <source>KELVARO Interface an COM1 suchen.</source>
        <translation>Procurando o interface KELVARO no COM1.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="109"/>
        <source>KELVARO Interface an COM2 suchen.</source>
        <translation>Procurando o interface KELVARO no COM2.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptStart.cpp" line="560"/>
        <source>COM%1 öffnen</source>
        <translation>Abrir COM%1</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhauptStart.cpp" line="564"/>
        <source>COM%1 Schnittstelle nicht bereit</source>
        <translation>Porta COM%1 não está pronta</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="110"/>
        <source>KELVARO Interface an COM3 suchen.</source>
        <translation>Procurando o interface KELVARO no COM3.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="111"/>
        <source>KELVARO Interface an COM4 suchen.</source>
        <translation>Procurando o interface KELVARO no COM4.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="298"/>
        <source>Alle Schnittstellen werden geprüft.</source>
        <translation>Todas as portas são verificadas.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="300"/>
        <source>Interface an der seriellen Schnittstelle COM1 aktivieren.<byte value="xd"/>Ein Sonar-Sensor muß am Interface angeschlossen sein!</source>
        <translation>Ativar o interface na porta serial COM1.<byte value="xd"/>Um DUXO ultra-sônico deve estar conectado ao interface!</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="302"/>
        <source>Interface an der seriellen Schnittstelle COM2 aktivieren.<byte value="xd"/>Ein Sonar-Sensor muß am Interface angeschlossen sein!</source>
        <translation>Ativar o interface na porta serial COM2.<byte value="xd"/>Um DUXO ultra-sônico deve estar conectado ao interface!</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="303"/>
        <source>KELVARO im DEMO-MODE starten.<byte value="xd"/>Datensätze von Disk können gelesen werden.</source>
        <translation>Iniciar KELVARO no modo DEMO.<byte value="xd"/>Conjuntos de dados podem ser lidos do disco.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="317"/>
        <source>KELVARO Spezial : </source>
        <translation>KELVARO Especial : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="318"/>
        <location filename="../mainwin/zbhaupt.cpp" line="864"/>
        <source>KELVARO für Windows </source>
        <translation>KELVARO para Windows </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="410"/>
        <source>Versuche Autostart an COM1</source>
        <translation>Tentando auto arranque no COM1</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="412"/>
        <source>Versuche Autostart an COM2</source>
        <translation>Tentando auto arranque no COM2</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="418"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1517"/>
        <source>Wählen Sie eine Schnittstelle oder den Demo-Modus, wenn kein Interface angeschlossen ist.</source>
        <translation>Selecione uma porta, ou o modo demo se nenhum interface estiver conectado.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="468"/>
        <source>Wählen Sie einen Typ aus :</source>
        <translation>Selecione um tipo :</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="531"/>
        <source>Fehler : Falscher Sensor Typ.</source>
        <translation>Erro : tipo de DUXO incorreto.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="533"/>
        <source>Kein Interface gefunden.</source>
        <translation>Nenhum interface encontrado.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="631"/>
        <source>Wird ein COM Schnittstelle gefunden, <byte value="xd"/>dann wird sie für den automatischen Start gespeichert.</source>
        <translation>Se uma porta COM for encontrada, <byte value="xd"/>ela será salva para o arranque automático.</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="861"/>
        <source>KELVARO Spezial </source>
        <translation>KELVARO Especial </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="864"/>
        <source>/ Sensor : </source>
        <translation>/ DUXO : </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Schaltausgang</source>
        <translation>Saída digital</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Einstellung</source>
        <translation>Parametrizações</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>Analogausgang</source>
        <translation>Saída analógica</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="872"/>
        <source>PWM-Ausgang</source>
        <translation>Saída PWM</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1022"/>
        <source>  Reaktionsgeschwindigkeit  </source>
        <translation>  Velocidade de reação  </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1113"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1119"/>
        <source>Vollmeldung Smax</source>
        <translation>Sinal cheio Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1114"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1120"/>
        <source>Leermeldung Smin</source>
        <translation>Sinal vazio Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1115"/>
        <location filename="../mainwin/zbhaupt.cpp" line="1121"/>
        <source>Hysterese für Smax</source>
        <translation>Histerese para Smax</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1116"/>
        <source>  Ausgang Smin  </source>
        <translation>  Saída Smin  </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1117"/>
        <source>Ausgang Smin</source>
        <translation>Saída Smin</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1118"/>
        <source>Mittelwert Standard</source>
        <translation>Valor médio padrão</translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1152"/>
        <source>Mittelwert Reduziert Bereich: </source>
        <translation>Faixa do valor médio reduzido: </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1152"/>
        <source> mm   --- </source>
        <translation> mm   --- </translation>
    </message>
    <message>
        <location filename="../mainwin/zbhaupt.cpp" line="1459"/>
        <source>Kommunikation</source>
        <translation>Comunicação</translation>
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
        <translation>Programar</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Geben Sie die Adresse des angeschlossenen Sensor ein, sowie die</source>
        <translation>Digite o endereço do DUXO conectado e o</translation>
    </message>
    <message>
        <source>Anzahl aller Sensoren, die zusammenarbeiten sollen.</source>
        <translation>número de todos os DUXO que devem trabalhar juntos.</translation>
    </message>
    <message>
        <source>Danach programmieren Sie den Sensor mit der entsprechenden Taste.</source>
        <translation>Depois programe o DUXO com a tecla correspondente.</translation>
    </message>
    <message>
        <source>Damit die Zusammenschaltung der Sonar Sensoren richtig funktioniert,</source>
        <translation>Para que a interligação dos DUXO sonar funcione corretamente,</translation>
    </message>
    <message>
        <source>müssen Sie die anderen Sensoren auch mit den entsprechenden Adressen programmieren.</source>
        <translation>é preciso programar também os outros DUXO com os endereços correspondentes.</translation>
    </message>
    <message>
        <source>Summe aller Sensoren:</source>
        <translation>Total de DUXO:</translation>
    </message>
    <message>
        <source>Adresse des angeschlossenen Sensors:</source>
        <translation>Endereço do DUXO conectado:</translation>
    </message>
    <message>
        <source>Multiplex Anzahl :<byte value="xd"/>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Número multiplex :<byte value="xd"/>Entrada errada! Só são permitidos números !</translation>
    </message>
    <message>
        <source>Multiplex Anzahl :<byte value="xd"/>Bereichsüberschreitung !<byte value="xd"/>möglich: 1..10</source>
        <translation>Número multiplex :<byte value="xd"/>Fora da faixa !<byte value="xd"/>possível: 1..10</translation>
    </message>
    <message>
        <source>Multiplex Adresse :<byte value="xd"/>Falsche Eingabe! Nur Zahlen sind erlaubt !</source>
        <translation>Endereço multiplex :<byte value="xd"/>Entrada errada! Só são permitidos números !</translation>
    </message>
    <message>
        <source>Multiplex Adresse :<byte value="xd"/>Bereichsüberschreitung !<byte value="xd"/>möglich: 1..10</source>
        <translation>Endereço multiplex :<byte value="xd"/>Fora da faixa !<byte value="xd"/>possível: 1..10</translation>
    </message>
    <message>
        <source>Soll die neue Einstellung programmiert werden ?</source>
        <translation>Deve a nova configuração ser programada ?</translation>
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
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Bestehende Datei : </source>
        <translation>Arquivo existente : </translation>
    </message>
    <message>
        <source>Soll die Datei überschrieben werden ?</source>
        <translation>Deve o arquivo ser sobrescrito ?</translation>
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
        <translation>Close Error Write %1 : ficheiro de gravação</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichernAlt</name>
    <message>
        <source>Data Store Alt mit falscher Kennung</source>
        <translation>Data Store Alt com identificação errada</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichernNeu</name>
    <message>
        <source>Data Store Neu mit falscher Kennung</source>
        <translation>Data Store Neu com identificação errada</translation>
    </message>
</context>
<context>
    <name>DatensatzLadenAlt</name>
    <message>
        <source>Data Load Alt mit falscher Kennung</source>
        <translation>Data Load Alt com identificação errada</translation>
    </message>
</context>
<context>
    <name>DatensatzLadenNeu</name>
    <message>
        <source>Data Load Neu mit falscher Kennung</source>
        <translation>Data Load Neu com identificação errada</translation>
    </message>
    <message>
        <source>ACHTUNG !! Altes Datenformat!<byte value="xd"/>Wollen Sie die Daten laden ?</source>
        <translation>ATENÇÃO !! Formato de dados antigo!<byte value="xd"/>Deseja carregar os dados ?</translation>
    </message>
</context>
<context>
    <name>DatensatzSpeichern</name>
    <message>
        <source>Bestehende Datei : %1<byte value="xd"/>Soll die Datei überschrieben werden ?</source>
        <translation>Ficheiro existente : %1<byte value="xd"/>Substituir o ficheiro ?</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben / Öffnen %1</source>
        <translation>Erro de ficheiro : escrita / abertura %1</translation>
    </message>
    <message>
        <source>Daten werden gespeichert.</source>
        <translation>A guardar os dados.</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben %1 : %2</source>
        <translation>Erro de ficheiro : escrita %1 : %2</translation>
    </message>
    <message>
        <source>Datei Fehler : Schreiben / Schließen %1</source>
        <translation>Erro de ficheiro : escrita / fecho %1</translation>
    </message>
</context>
<context>
    <name>DatensatzLaden</name>
    <message>
        <source>Der Datensatz %1 kann nicht gelesen werden: %2<byte value="xd"/>Es wurden keine Daten übernommen.</source>
        <translation>O conjunto de dados %1 não pode ser lido: %2<byte value="xd"/>Nenhum dado foi assumido.</translation>
    </message>
    <message>
        <source>Die Datei endet vor Zeile %1.</source>
        <translation>O ficheiro termina antes da linha %1.</translation>
    </message>
    <message>
        <source>Zeile %1 ist keine Zahl.</source>
        <translation>A linha %1 não é um número.</translation>
    </message>
    <message>
        <source>Zeile %1 ist größer als %2.</source>
        <translation>A linha %1 é maior que %2.</translation>
    </message>
    <message>
        <source>Datei :%1<byte value="xd"/>Existiert nicht! </source>
        <translation>Ficheiro :%1<byte value="xd"/>Não existe! </translation>
    </message>
    <message>
        <source>Datei Fehler : Lesen / Öffnen %1</source>
        <translation>Erro de ficheiro : leitura / abertura %1</translation>
    </message>
    <message>
        <source>Lesefehler %1.</source>
        <translation>Erro de leitura %1.</translation>
    </message>
    <message>
        <source>Fehler : Datei mit falschen Sensor Typ</source>
        <translation>Erro : ficheiro com tipo de DUXO errado </translation>
    </message>
    <message>
        <source>ACHTUNG !! Altes Datenformat!<byte value="xd"/>STROM- und SPANNUNGS-AUSGANG kann nicht unterschieden werden.<byte value="xd"/>Stellen Sie sicher, daß Sie nicht Daten eines Sensors mit STROM-AUSGANG in <byte value="xd"/>einen Sensor mit SPANNUNGS-AUSGANG oder umgekehrt laden !<byte value="xd"/>Wollen Sie die Daten laden ?<byte value="xd"/></source>
        <translation>ATENÇÃO !! Formato de dados antigo!<byte value="xd"/>SAÍDA DE CORRENTE e SAÍDA DE TENSÃO não podem ser distinguidas.<byte value="xd"/>Certifique-se de que não carrega dados de um DUXO com SAÍDA DE CORRENTE num <byte value="xd"/>DUXO com SAÍDA DE TENSÃO ou vice-versa !<byte value="xd"/>Deseja carregar os dados ?<byte value="xd"/></translation>
    </message>
    <message>
        <source>Achtung !! Gespeicherte Daten passen nicht zu erkanntem Sensor !<byte value="xd"/>Datenlesen wird abgebrochen !<byte value="xd"/></source>
        <translation>Atenção !! Os dados guardados não correspondem ao DUXO reconhecido !<byte value="xd"/>A leitura dos dados é cancelada !<byte value="xd"/></translation>
    </message>
    <message>
        <source>Angeschlossen : Sonar Sensor mit Spannungsausgang 0..10V;</source>
        <translation>Ligado : DUXO sonar com saída de tensão 0..10V;</translation>
    </message>
    <message>
        <source>Daten für     :   &quot;     &quot;    mit Stromausgang 0..20mA / 4..20mA;</source>
        <translation>Dados para :   &quot;     &quot;    com saída de corrente 0..20mA / 4..20mA;</translation>
    </message>
    <message>
        <source>Angeschlossen :   &quot;     &quot;    mit Stromausgang 0..20mA / 4..20mA;</source>
        <translation>Ligado :   &quot;     &quot;    com saída de corrente 0..20mA / 4..20mA;</translation>
    </message>
    <message>
        <source>Daten für     : Sonar Sensor mit Spannungsausgang 0..10V;</source>
        <translation>Dados para : DUXO sonar com saída de tensão 0..10V;</translation>
    </message>
    <message>
        <source>Data load</source>
        <translation>Carregar dados</translation>
    </message>
</context>
<context>
    <name>DatensatzOeffnen</name>
    <message>
        <source>Gespeicherte Notiz :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Geladene Daten überschreiben die Sensor Parameter !<byte value="xd"/>Sensor programmieren ?</source>
        <translation>Nota guardada :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Os dados carregados substituem os parâmetros do DUXO !<byte value="xd"/>Programar o DUXO ?</translation>
    </message>
    <message>
        <source>Sensor und Datensatz passen nicht zusammen.</source>
        <translation>O DUXO e o conjunto de dados não correspondem.</translation>
    </message>
</context>
<context>
    <name>EditorDatensatzLesen</name>
    <message>
        <source>Datei existiert nicht</source>
        <translation>O ficheiro não existe</translation>
    </message>
    <message>
        <source>Datei Fehler %1</source>
        <translation>Erro de ficheiro %1</translation>
    </message>
</context>
<context>
    <name>kvx::TFileForm</name>
    <message>
        <source>Firma: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Abt: </source>
        <translation>Dep.: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Ort: </source>
        <translation>Local: </translation>
    </message>
    <message>
        <source>Straße: </source>
        <translation>Rua: </translation>
    </message>
    <message>
        <source>Land:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Kurze Beschreibung (max. 10 Zeilen)</source>
        <translation>Breve descrição (máx. 10 linhas)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Informationen zum Datensatz</source>
        <translation>Informações sobre o conjunto de dados</translation>
    </message>
    <message>
        <source>Kelvaro für Windows / Spezial Version  Ausdruck der Register</source>
        <translation>Kelvaro para Windows / Versão especial  Impressão dos registos</translation>
    </message>
    <message>
        <source>Version: %1/ Typ: %2 B:%3</source>
        <translation>Versão: %1/ Tipo: %2 B:%3</translation>
    </message>
    <message>
        <source>Typ: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Gedruckt: %1</source>
        <translation>Impresso: %1</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Abt:</source>
        <translation>Dep.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Straße:</source>
        <translation>Rua:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>:  Nur Empfänger</source>
        <translation>:  Só recetor</translation>
    </message>
    <message>
        <source>:  Sender/Empfänger</source>
        <translation>:  Emissor/recetor</translation>
    </message>
    <message>
        <source>:  Sensor gesperrt</source>
        <translation>:  DUXO bloqueado</translation>
    </message>
    <message>
        <source>:  Nur Sender</source>
        <translation>:  Só emissor</translation>
    </message>
    <message>
        <source>:   Anf.Schalt. = %1 mm</source>
        <translation>:   Início comut.= %1 mm</translation>
    </message>
    <message>
        <source>:   Ende Schalt.= %1 mm</source>
        <translation>:   Fim comut.  = %1 mm</translation>
    </message>
    <message>
        <source>:   Blindzone   = %1 mm</source>
        <translation>:   Zona cega   = %1 mm</translation>
    </message>
    <message>
        <source>:   Erfass.Ber. = %1 mm</source>
        <translation>:   Alc. deteção= %1 mm</translation>
    </message>
    <message>
        <source>:   Hysterese   = %1 mm</source>
        <translation>:   Histerese   = %1 mm</translation>
    </message>
    <message>
        <source>:   Mittelwert  = %1</source>
        <translation>:   Valor médio = %1</translation>
    </message>
    <message>
        <source>:   Dämpfung    = %1</source>
        <translation>:   Amortecim.  = %1</translation>
    </message>
    <message>
        <source>:   Anf.Analog  = %1 mm</source>
        <translation>:   Início anal.= %1 mm</translation>
    </message>
    <message>
        <source>:   Ende Analog = %1 mm</source>
        <translation>:   Fim anal.   = %1 mm</translation>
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
        <translation>:  frequência de comutação rápida</translation>
    </message>
    <message>
        <source>:  normale Schaltfrequenz</source>
        <translation>:  frequência de comutação normal</translation>
    </message>
    <message>
        <source>:  Fallende  Kennlinie</source>
        <translation>:  Característica  descendente</translation>
    </message>
    <message>
        <source>:  Steigende Kennlinie</source>
        <translation>:  Característica ascendente</translation>
    </message>
    <message>
        <source>:  Analog Kennlinie programmierbar</source>
        <translation>:  Característica analógica programável</translation>
    </message>
    <message>
        <source>:  Analog Kennlinie einstellbar mit Poti</source>
        <translation>:  Característica analógica ajustável com potenciómetro</translation>
    </message>
    <message>
        <source>:  Schaltzustand gespeichert</source>
        <translation>:  Estado de comutação memorizado</translation>
    </message>
    <message>
        <source>:  Schaltzustand nicht gespeichert</source>
        <translation>:  Estado de comutação não memorizado</translation>
    </message>
    <message>
        <source>:  Schaltpunkte programmierbar</source>
        <translation>:  Pontos de comutação programáveis</translation>
    </message>
    <message>
        <source>:  Schaltpunkte einstellbar mit Potis</source>
        <translation>:  Pontos de comutação ajustáveis com potenciómetros</translation>
    </message>
    <message>
        <source>:  Ausgangsfunktion : Schliesser</source>
        <translation>:  Função de saída : normalmente aberto</translation>
    </message>
    <message>
        <source>:  Ausgangsfunktion : Öffner</source>
        <translation>:  Função de saída : normalmente fechado</translation>
    </message>
    <message>
        <source>:  Temp.Kompensation AN   </source>
        <translation>:  Compens. temp. LIGADA  </translation>
    </message>
    <message>
        <source>:  Temp.Kompensation AUS  </source>
        <translation>:  Compens. temp. DESLIG. </translation>
    </message>
    <message>
        <source>:  Erweiterte Hysterese   </source>
        <translation>:  Histerese alargada     </translation>
    </message>
    <message>
        <source>:  Normale Hysterese      </source>
        <translation>:  Histerese normal       </translation>
    </message>
    <message>
        <source>:  Multiplex Anzahl : %1</source>
        <translation>:  Número multiplex : %1</translation>
    </message>
    <message>
        <source>:  Multiplex Adresse : %1</source>
        <translation>:  Endereço multiplex : %1</translation>
    </message>
    <message>
        <source>:  PWM-Ausgang</source>
        <translation>:  Saída PWM</translation>
    </message>
</context>
</TS>
