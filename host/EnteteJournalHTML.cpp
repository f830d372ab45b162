// The page at the head of every HTML journal file: the style sheet and the viewer that lists
// the events written after it, newest first, with filters. Each event line that follows the
// page is a call of AjouterEvenement; the viewer builds its table once the page has loaded.

#include "host/JournalEvenementsHTML.h"

namespace {

constexpr const char* kEntete = R"PAGE(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">
<HTML>
<HEAD>
<META http-equiv="Content-Type" content="text/html; charset=utf-8">
<TITLE>Journal d'évènements</TITLE>
<STYLE type="text/css">
body { font-family: Tahoma, Verdana, Arial, sans-serif; font-size: 10pt; background-color: #FFFFFF; color: #000000; }
.titre { font-weight: bold; margin: 8px 0px 4px 0px; }
.filtres { border: 1px solid #A0A0A0; background-color: #F4F4F4; padding: 6px; }
.filtres td { padding: 2px 6px 2px 0px; font-size: 9pt; }
.filtres select { font-size: 9pt; }
table.evenements { border-collapse: collapse; width: 100%; }
table.evenements th { background-color: #5A7EAD; color: #FFFFFF; text-align: left; padding: 3px 6px; border: 1px solid #A0A0A0; }
table.evenements td { padding: 2px 6px; border: 1px solid #D0D0D0; vertical-align: top; white-space: pre-wrap; }
tr.Informations td { background-color: #FFFFFF; }
tr.Avertissement td { background-color: #FFF6D5; }
tr.SuccesSecurite td { background-color: #E3F4E3; }
tr.EchecSecurite td { background-color: #FBE3D5; }
tr.Anomalie td { background-color: #F9D6D6; }
</STYLE>
<SCRIPT type="text/javascript">
var Evenements = [];

function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  Evenements.push({ProcessID: AProcessID, Categorie: ACategorie, Priorite: APriorite, Infos: AInfos,
    Detail: ADetail, Date: AStringDate, Heure: AStringTime, Ordre: Evenements.length,
    Moment: Moment(AStringDate, AStringTime)});
}

function Nombre (ATexte) {
  var n = parseInt(ATexte, 10);
  return isNaN(n) ? 0 : n;
}

// Day/month/year separated by "/", and four ":"-separated numbers for the time.
function Moment (AStringDate, AStringTime) {
  var d = String(AStringDate).split("/"), h = String(AStringTime).split(":");
  return new Date(Nombre(d[2]), Nombre(d[1]) - 1, Nombre(d[0]), Nombre(h[0]), Nombre(h[1]), Nombre(h[2]),
    Nombre(h[3])).getTime();
}

function Element (ANom, ATexte) {
  var e = document.createElement(ANom);
  if (ATexte !== undefined) e.appendChild(document.createTextNode(ATexte));
  return e;
}

function Choix (ASelect, ATexte) {
  var o = Element("OPTION", ATexte);
  o.value = ATexte;
  ASelect.appendChild(o);
}

function RemplirListe (AId, AChamp) {
  var s = document.getElementById(AId), vus = {}, i;
  Choix(s, "");
  for (i = 0; i < Evenements.length; i++) {
    var v = Evenements[i][AChamp];
    if (!vus.hasOwnProperty(v)) { vus[v] = true; Choix(s, v); }
  }
}

function RemplirNombres (AId, ADebut, AFin) {
  var s = document.getElementById(AId), i;
  Choix(s, "");
  for (i = ADebut; i <= AFin; i++) Choix(s, (i < 10 ? "0" : "") + i);
}

function Valeur (AId) {
  return document.getElementById(AId).value;
}

// A bound whose year, month or day is missing leaves that side of the range open.
function Borne (APrefixe, AHeureVide, AMinuteVide) {
  var a = Valeur(APrefixe + "Annee"), m = Valeur(APrefixe + "Mois"), j = Valeur(APrefixe + "Jour");
  if (a === "" || m === "" || j === "") return null;
  var h = Valeur(APrefixe + "Heure"), n = Valeur(APrefixe + "Minute");
  return new Date(Nombre(a), Nombre(m) - 1, Nombre(j), h === "" ? AHeureVide : Nombre(h),
    n === "" ? AMinuteVide : Nombre(n), AMinuteVide == 59 ? 59 : 0, AMinuteVide == 59 ? 999 : 0).getTime();
}

function Afficher () {
  var processus = Valeur("FiltreProcessus"), categorie = Valeur("FiltreCategorie"), priorite = Valeur("FiltrePriorite");
  var debut = Borne("Debut", 0, 0), fin = Borne("Fin", 23, 59);
  var liste = Evenements.slice(0);
  liste.sort(function (a, b) { return a.Moment != b.Moment ? b.Moment - a.Moment : a.Ordre - b.Ordre; });
  var corps = document.getElementById("Liste");
  while (corps.firstChild) corps.removeChild(corps.firstChild);
  for (var i = 0; i < liste.length; i++) {
    var e = liste[i];
    if (processus !== "" && e.ProcessID != processus) continue;
    if (categorie !== "" && e.Categorie != categorie) continue;
    if (priorite !== "" && e.Priorite != priorite) continue;
    if (debut !== null && e.Moment < debut) continue;
    if (fin !== null && e.Moment > fin) continue;
    var ligne = Element("TR");
    ligne.className = e.Priorite;
    var champs = [e.ProcessID, e.Categorie, e.Priorite, e.Infos, e.Detail, e.Date, e.Heure];
    for (var c = 0; c < champs.length; c++) ligne.appendChild(Element("TD", champs[c]));
    corps.appendChild(ligne);
  }
}

function Initialisation () {
  var b = document.createElement("DIV");
  b.innerHTML =
    '<DIV class="titre">Choisissez les filtres à appliquer sur les évènements du journal :</DIV>' +
    '<DIV class="filtres"><TABLE>' +
    '<TR><TD>ProcessID</TD><TD><SELECT id="FiltreProcessus"></SELECT></TD>' +
    '<TD>Catégorie</TD><TD><SELECT id="FiltreCategorie"></SELECT></TD>' +
    '<TD>Priorité</TD><TD><SELECT id="FiltrePriorite"></SELECT></TD></TR>' +
    '<TR><TD>Du</TD><TD colspan="5">' + Bornes("Debut") + '</TD></TR>' +
    '<TR><TD>Au</TD><TD colspan="5">' + Bornes("Fin") + '</TD></TR>' +
    '<TR><TD colspan="6"><INPUT type="button" value="Valider" onclick="Afficher()"></TD></TR>' +
    '</TABLE></DIV>' +
    '<DIV class="titre">Liste des évènements correspondants aux filtres appliqués :</DIV>' +
    '<TABLE class="evenements"><THEAD><TR><TH>ProcessID</TH><TH>Catégorie</TH><TH>Priorité</TH>' +
    '<TH>Description</TH><TH>Detail</TH><TH>Date</TH><TH>Heure</TH></TR></THEAD>' +
    '<TBODY id="Liste"></TBODY></TABLE>';
  document.body.insertBefore(b, document.body.firstChild);
  RemplirListe("FiltreProcessus", "ProcessID");
  RemplirListe("FiltreCategorie", "Categorie");
  RemplirListe("FiltrePriorite", "Priorite");
  var prefixes = ["Debut", "Fin"];
  for (var p = 0; p < prefixes.length; p++) {
    RemplirNombres(prefixes[p] + "Annee", 2000, new Date().getFullYear());
    RemplirNombres(prefixes[p] + "Mois", 1, 12);
    RemplirNombres(prefixes[p] + "Jour", 1, 31);
    RemplirNombres(prefixes[p] + "Heure", 0, 23);
    RemplirNombres(prefixes[p] + "Minute", 0, 59);
  }
  Afficher();
}

function Bornes (APrefixe) {
  return 'année <SELECT id="' + APrefixe + 'Annee"></SELECT> mois <SELECT id="' + APrefixe + 'Mois"></SELECT>' +
    ' jour <SELECT id="' + APrefixe + 'Jour"></SELECT> heure <SELECT id="' + APrefixe + 'Heure"></SELECT>' +
    ' minute <SELECT id="' + APrefixe + 'Minute"></SELECT>';
}

window.onload = Initialisation;
</SCRIPT>
</HEAD>
<BODY>
<NOSCRIPT> Pour afficher le journal d'évènements vous devez activer le Javascript.</NOSCRIPT>
)PAGE";

// Lines end with CRLF, and the byte-order mark comes first (the UTF-8 writer makes it EF BB BF).
String Construire() {
    String r = u"\uFEFF";
    for (char16_t c : FromUtf8(kEntete)) {
        if (c == u'\n') r += u'\r';
        r += c;
    }
    return r;
}

} // namespace

const String& EnteteJournalHTML() {
    static const String entete = Construire();
    return entete;
}
