// Texts that several menus and collections of the root, tab-page, block and
// standard DTM views share, each kept once.
#pragma once

namespace views {

// The PROFIBUS reset dialogs and their master-reset pages, online and offline.
inline constexpr const char* kResetHelp =
    "Commands the field device electronics to reset.  "
    "|de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik.  "
    "|fr|Commande la remise à zéro du système électronique de l'appareil de terrain.  "
    "|it|Genera un reset della parte elettronica degli apparecchi di campo.  "
    "|es|Efectúa un reset de la electrónica del aparato de campo.";

// The roots of the profile tab pages; three blanks before the German
// section and the Spanish one tagged "|sp|".
inline constexpr const char* kProfileRootLabel =
    "Ultrasonic Flowmeter   |de|Ultraschall Durchflußmeßeinrichtung  "
    "|fr|Dispositif de mesure du débit ultra-sons  |it|Misuratore di portata ultrasuoni  "
    "|sp|Caudalímetro ultrasonidos";

// The identification, input and output tab pages of the specialist and
// maintenance tables, offline and online.
inline constexpr const char* kIdentificationLabel =
    "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación";
// Each label keeps one pattern: the English text first and untagged, then each translation after a
// "|xx|" tag, with two blanks before every tag.
inline constexpr const char* kOperationUnitLabel =
    "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa";
inline constexpr const char* kDeviceLabel = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato";
// Adjacent string literals join at compile time, so the two blanks that end the first piece stand
// before "|it|" in the joined text.
inline constexpr const char* kCertificatesLabel =
    "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
    "|it|Certificati e omologazioni  |es|Certificados y homologaciones";
// Input and output labels both carry five sections, in the order English, de, fr, it, es.
inline constexpr const char* kInputLabel = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada";
inline constexpr const char* kOutputLabel = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";

// The sub-pages of an analog-input block, offline and online.
inline constexpr const char* kBatchInformationLabel =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch";
// Split across two literals like kCertificatesLabel; the Spanish section sits alone in the second
// piece.
inline constexpr const char* kProcessValueScaleLabel =
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
    "|es|Escala v. medidos";
inline constexpr const char* kOutputScaleLabel =
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
    "|es|Escala de salida";
// Its Spanish section also sits in the second literal, after the two blanks that end the first.
inline constexpr const char* kOutputLimitsLabel =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
    "|es|Límites de salida";
// The German, Italian and Spanish sections are several words long where the English is two.
inline constexpr const char* kHumanInterfaceLabel =
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
    "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización";

// The manufacturer's standard view and its tab pages, offline (the
// transducer block's) and online.
inline constexpr const char* kStandardViewLabel =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
    "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)";
// Only an English and a German section; no French, Italian or Spanish text follows.
inline constexpr const char* kMeasuringValuesLabel = "Measuring values  |de|Messwerte";
// Four sections, English, de, fr and it; this and the labels below in this group carry no "|es|"
// section.
inline constexpr const char* kSystemUnitsLabel =
    "System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema";
inline constexpr const char* kOperationLabel = "Operation  |de|Betrieb  |fr|Fonctionnement  |it|Operazione";
inline constexpr const char* kUserInterfaceLabel =
    "User interface  |de|Anzeige  |fr|Interface utilisé  |it|Interfaccia utente";
inline constexpr const char* kTotalizerLabel = "Totalizer  |de|Summenzähler  |fr|Totalisateur  |it|Totalizzatore";
inline constexpr const char* kCommunicationLabel =
    "Communication  |de|Kommunikation  |fr|Communication  |it|Comunicazione";
// The German section repeats the English text word for word.
inline constexpr const char* kProfibusResetLabel = "PROFIBUS Reset  |de|PROFIBUS Reset";
// Five sections, unlike kProfibusResetLabel above it, which has two.
inline constexpr const char* kMasterResetLabel =
    "Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro";
inline constexpr const char* kProcessParameterLabel =
    "Processparameter  |de|Prozessparameter  |fr|Param. process  |it|Paramet. processo";
// Pipe and liquid data labels carry only English and German.
inline constexpr const char* kPipeDataLabel = "Pipe data  |de|Rohrdaten";
inline constexpr const char* kLiquidDataLabel = "Liquid data  |de|Flüssigkeitsdaten";
inline constexpr const char* kSystemParameterLabel =
    "System parameter  |de|Systemparameter  |fr|Paramètres système  |it|Parametri sistema";
inline constexpr const char* kSensorDataLabel =
    "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore";
// The French and Italian sections are abbreviated, each ending in a period or cut short, as they
// stand.
inline constexpr const char* kCalibrationDataLabel =
    "Calibration data  |de|Kalibrierdaten  |fr|Données etal.  |it|Dati calibraz";
inline constexpr const char* kSupervisionLabel = "Supervision  |de|Überwachung  |fr|Supervision  |it|Supervisione";
inline constexpr const char* kSystemResetLabel =
    "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema";
inline constexpr const char* kSimulationSystemLabel =
    "Simulation system  |de|Simulation System  |fr|Simulation système  |it|Simulazione sistema";
// From here to the end of the group every label has only an English and a German section.
inline constexpr const char* kSensorVersionLabel = "Sensor version  |de|Sensor Version";
inline constexpr const char* kAmplifierVersionLabel = "Amplifier version  |de|Verstärker Version";
inline constexpr const char* kServiceAnalysisLabel = "Service & Analysis  |de|Service & Analyse";
inline constexpr const char* kAmplifierOperationLabel = "Amplifier operation  |de|Verstärker Betrieb";

// Display pages and groups.
inline constexpr const char* kTotalizer1Label = "Totalizer 1  |de|Summenzähler 1";
// Two sections; "CH1" in the English text appears as "K1" in the German.
inline constexpr const char* kMainValuesCh1Label = "Main values CH1  |de|Hauptwerte K1";
// Its Spanish section is tagged "|sp|", as in kProfileRootLabel, not "|es|" as in most labels
// here.
inline constexpr const char* kFlowCh1Label =
    "Flow CH1  |de|Durchfluß K1  |fr|Débit CH1  |it|Portata CH1  |sp|Caudal CH1";
// Every section holds the same text, and there is no Spanish section.
inline constexpr const char* kAoDisplayValueLabel =
    "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value";

// The standard DTM menus and dialogs, and the reference collection's members
// that point to them.
inline constexpr const char* kDeviceMenuLabel = "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato";
// Unlike kDeviceMenuLabel, no section here carries an ampersand.
inline constexpr const char* kViewMenuLabel = "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver";
inline constexpr const char* kAlarmStatesLabel =
    "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma";
// Four sections, English, de, fr and it, with no Spanish one.
inline constexpr const char* kAccessCodeLabel = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso";
// The German section repeats the English text.
inline constexpr const char* kSelectionGsdLabel = "Selection GSD  |de|Selection GSD";
inline constexpr const char* kTroubleshootingLabel = "Troubleshooting  |de|Fehlerbehebung";
inline constexpr const char* kSimulationLabel =
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación";
// Its Italian section is abbreviated, as it stands.
inline constexpr const char* kZeropointAdjustLabel =
    "Zeropoint adjust  |de|Nullpunktabgleich  |fr|Ajustement zero  |it|Corr. static. zero";

}  // namespace views
