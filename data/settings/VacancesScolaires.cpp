#include "data/settings/VacancesScolaires.h"

#include "data/settings/ParametresBrv.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "foundation/xml/DocumentXML.h"
#include "platform/Modules.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {
struct TDateFichier {
    int Annee, Mois, Jour;
};

// "2024-07-06": characters 1 to 4, 6 and 7, 9 and 10.
TDateFichier LireDate(const String& ATexte) {
    return {StrToInt(Copy(ATexte, 1, 4)), StrToInt(Copy(ATexte, 6, 2)), StrToInt(Copy(ATexte, 9, 2))};
}

TDateTime EnDate(const TDateFichier& ADate) {
    return EncodeDate(ADate.Annee, ADate.Mois, ADate.Jour);
}
} // namespace

String LibelleZoneDeVacances(TypeZoneDeVacances AZone) {
    static constexpr const char16_t* Libelles[] = {
        u"",           u"A",       u"B",       u"C",         u"Corse",     u"Guadeloupe",       u"Martinique",
        u"Guyane",     u"Réunion", u"Mayotte", u"Calédonie", u"Polynésie", u"StPierreMiquelon", u"WallisFutuna"};
    return size_t(AZone) < std::size(Libelles) ? Libelles[AZone] : u"";
}

bool EstZoneAnneeCivile(TypeZoneDeVacances AZone) {
    return AZone == ZoneCaledonie || AZone == ZoneWallisFutuna;
}

String FichierVacancesScolaires() {
    return TPath::Make(ExtractFilePath(FromUtf8(platform::ModuleFileName(0))), u"vacances.xml");
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateLimitePourCalcul,
                                                                         TDateTime ADateDepartPourCalcul)
    : TRecuperateurDatesAnneeScolaireZone(AZone, ADateLimitePourCalcul, ADateDepartPourCalcul,
                                          FichierVacancesScolaires()) {}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateLimitePourCalcul,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         const String& AFichier)
    : FZone(AZone) {
    int annee, mois, jour;
    DecodeDate(ADateDepartPourCalcul, annee, mois, jour);
    FAnneePourCalcul = uint16_t(annee);
    if (EstZoneAnneeCivile(AZone)) {
        const double depart = std::trunc(double(ADateDepartPourCalcul));
        if (std::abs(double(EncodeDate(annee + 1, 1, 1)) - depart) < std::abs(double(EncodeDate(annee, 1, 1)) - depart))
            ++FAnneePourCalcul;
    } else if (ADateLimitePourCalcul > 0 && ADateLimitePourCalcul <= EncodeDate(annee, 8, 1)) {
        --FAnneePourCalcul;
    }
    if (AZone == ZoneNulle || !TPath::Exists(AFichier)) return;
    Lire(AFichier);
}

void TRecuperateurDatesAnneeScolaireZone::Lire(const String& AFichier) {
    TDocumentXML document = TDocumentXML::Creer();
    if (!document.Load(AFichier)) throw EDOMException(document.ParseError().Raison);
    const TListeNoeudsXML noeuds = document.DocumentElement().SelectNodes(
        u"//calendrier/zone[@libelle=\"" + LibelleZoneDeVacances(FZone) + u"\"]/vacances");
    const int Y = FAnneePourCalcul;
    bool civile = false;
    for (size_t i = 0; i < noeuds.size(); ++i) {
        TDateFichier fin = LireDate(noeuds[i].GetAttribute(u"fin"));
        if (i == 0) civile = fin.Mois < 7;
        if (civile ? fin.Annee < Y - 1 || (fin.Annee == Y - 1 && fin.Mois < 12)
                   : fin.Annee < Y || (fin.Annee == Y && fin.Mois < 8))
            continue;
        TDateFichier debut = LireDate(noeuds[i].GetAttribute(u"debut"));
        if (debut.Annee > Y + 1 || (debut.Annee == Y + 1 && debut.Mois > (civile ? 1 : 8))) break;
        if (civile) {
            if (debut.Annee == Y - 1 && debut.Mois < 12) debut = {Y - 1, 12, 1};
            if (fin.Annee == Y + 1 && fin.Mois > 1) fin = {Y + 1, 1, 31};
        } else {
            if (debut.Annee == Y && debut.Mois < 8) debut = {Y, 7, 31};
            if (fin.Annee == Y + 1 && fin.Mois > 8) fin = {Y + 1, 8, 31};
        }
        FVacances.push_back(InitIntervalDateTime(EnDate(debut), EnDate(fin)));
    }
    if (FVacances.size() <= 2) FVacances.clear();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
    const TDateTime d = EstZoneAnneeCivile(FZone) ? EncodeDate(FAnneePourCalcul, 1, 1)
                                                  : EncodeDate(FAnneePourCalcul, 8, 1);
    TDateTime resultat = 0;
    for (const TypeIntervalDateTime& v : FVacances)
        if (v.DateDebut < d && d < v.DateFin) resultat = v.DateFin;
    return resultat;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
    const TDateTime d = EstZoneAnneeCivile(FZone) ? EncodeDate(FAnneePourCalcul, 12, 31)
                                                  : EncodeDate(FAnneePourCalcul + 1, 7, 31);
    TDateTime resultat = 0;
    for (const TypeIntervalDateTime& v : FVacances)
        if (v.DateDebut < d && d < v.DateFin) resultat = v.DateDebut;
    return resultat;
}

void TRecuperateurDatesAnneeScolaireZone::GetVacancesFeries(TIntervalDatetimeDynArray& AVacances) const {
    AVacances.clear();
    for (const TypeIntervalDateTime& v : FVacances) AVacances.push_back(InitIntervalDateTime(v.DateDebut + 1, v.DateFin - 1));
}

void ProposerDatesAnneeScolaire(TDateTime& APremiere, TDateTime& ADerniere, bool& ADepuisFichier) {
    int annee, mois, jour;
    DecodeDate(Date(), annee, mois, jour);
    APremiere = EncodeDate(annee, 9, 1);
    ADerniere = APremiere + 363;
    ADepuisFichier = false;
    if (GetPaysDistribution() != FRANCE) return;
    const TRecuperateurDatesAnneeScolaireZone recuperateur(ZoneA, ADerniere, APremiere);
    if (!recuperateur.LesVacancesScolairesSontDefinies()) return;
    APremiere = recuperateur.GetDateDebutAnneeScolaire();
    ADerniere = recuperateur.GetDateFinAnneeScolaire();
    ADepuisFichier = true;
}
