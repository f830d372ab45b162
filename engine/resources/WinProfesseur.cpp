#include "engine/resources/WinProfesseur.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/valuetypes/OutilDuree.h"
#include "engine/foundations/BaseMoteur.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/rtl/Format.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Matiere.h"

namespace {

bool LireProfesseur(uint32_t ANumero, TypeProfesseur& AProfesseur) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base != nullptr && ANumero != 0 && base->XiProfesseur()->TryLireArticle(ANumero, AProfesseur);
}

String TexteDuree(TypeDuree ADuree) {
    ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>();
    return outil ? outil->DureeEnChaine(ADuree) : String();
}

using TChampContraintes = uint32_t TypeContraintesRessource::*;

// The resource's constraints; False (all 0) when it does not exist.
bool ContraintesDe(TypeGenreRessource AGenre, uint32_t ANumero, TypeContraintesRessource& AContraintes) {
    TBaseXiBrv* base = BaseXiMoteur();
    AContraintes = {};
    if (base == nullptr || ANumero == 0) return false;
    const bool existe =
        AGenre == Professeur ? base->XiProfesseur()->Existe(ANumero) : base->XiClasse()->Existe(ANumero);
    if (!existe) return false;
    base->RequetesContraintes()->ContraintesRessource(AGenre, ANumero, AContraintes);
    return true;
}

String TexteMaximum(uint32_t ANumeroProfesseur, TChampContraintes AChamp) {
    TypeContraintesRessource c;
    return ContraintesDe(Professeur, ANumeroProfesseur, c) ? TexteNombrePlaces(c.*AChamp) : String();
}

uint32_t ProfesseurCourant() { return BaseXiMoteur()->XiProfesseur()->Courant().NumeroArticleCourant(); }
uint32_t ClasseCourante() { return BaseXiMoteur()->XiClasse()->Courant().NumeroArticleCourant(); }

String TexteJoursEcourtesDe(TypeGenreRessource AGenre, uint32_t ANumero, bool AAuPlusTard) {
    TypeContraintesRessource c;
    ContraintesDe(AGenre, ANumero, c);
    return AAuPlusTard ? TexteJoursEcourtes(c.JoursEcourtesAuPlusTardGarantis, c.NombreHeuresEcourteesAuPlusTard, true)
                       : TexteJoursEcourtes(c.JoursEcourtesAuPlusTotGarantis, c.NombreHeuresEcourteesAuPlusTot, false);
}

} // namespace

String TexteMaxHeuresParJour(uint32_t N) { return TexteMaximum(N, &TypeContraintesRessource::MaxHeuresParJour); }
String TexteMaxHeuresMatin(uint32_t N) { return TexteMaximum(N, &TypeContraintesRessource::MaxHeuresMatin); }
String TexteMaxHeuresApresMidi(uint32_t N) { return TexteMaximum(N, &TypeContraintesRessource::MaxHeuresApresMidi); }
String TexteMaxHeuresParJourCourant() { return TexteMaxHeuresParJour(ProfesseurCourant()); }
String TexteMaxHeuresMatinCourant() { return TexteMaxHeuresMatin(ProfesseurCourant()); }
String TexteMaxHeuresApresMidiCourant() { return TexteMaxHeuresApresMidi(ProfesseurCourant()); }

String TexteMaxHeuresJourMatinApresMidi() {
    return TexteMaxHeuresParJourCourant() + u"-" + TexteMaxHeuresMatinCourant() + u"-" +
           TexteMaxHeuresApresMidiCourant();
}

String TexteMaxHeuresJourMatinApresMidi(uint32_t ANumeroProfesseur) {
    TXiProfesseur* table = BaseXiMoteur()->XiProfesseur();
    if (ANumeroProfesseur == 0 || !table->Existe(ANumeroProfesseur)) return {};
    TSauvegardeCourant garde(table);
    table->Courant().Acceder(ANumeroProfesseur);
    return TexteMaxHeuresJourMatinApresMidi();
}

String TexteJoursEcourtes(uint32_t ANombreJours, uint32_t APlaces, bool AAuPlusTard) {
    if (ANombreJours == 0 || APlaces == 0) return u"*";
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t place = AAuPlusTard ? base->ParametresGrille()->PlacesParJour() - APlaces : APlaces;
    const String heure = base->ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, place);
    return Format(AAuPlusTard ? u"%s<=%s" : u"%s>=%s", UIntToStr(ANombreJours), heure);
}

String TexteJoursEcourtesAuPlusTotProfesseur() { return TexteJoursEcourtesDe(Professeur, ProfesseurCourant(), false); }
String TexteJoursEcourtesAuPlusTardProfesseur() { return TexteJoursEcourtesDe(Professeur, ProfesseurCourant(), true); }
String TexteJoursEcourtesProfesseur() {
    return TexteJoursEcourtesAuPlusTotProfesseur() + u"-" + TexteJoursEcourtesAuPlusTardProfesseur();
}
String TexteJoursEcourtesAuPlusTotClasse() { return TexteJoursEcourtesDe(Classe, ClasseCourante(), false); }
String TexteJoursEcourtesAuPlusTardClasse() { return TexteJoursEcourtesDe(Classe, ClasseCourante(), true); }
String TexteJoursEcourtesClasse() { return TexteJoursEcourtesAuPlusTotClasse() + u"-" + TexteJoursEcourtesAuPlusTardClasse(); }

bool ChercherProfesseurParNomPrenom(const String& ANom, const String& APrenom) {
    TXiProfesseur* table = BaseXiMoteur()->XiProfesseur();
    TGestionCourant<TypeProfesseur>& courant = table->Courant();
    courant.Contenu.Nom = ANom;
    courant.Contenu.Prenom = APrenom;
    courant.Chercher(table->IndexNomPrenom);
    return XiDerniereErreur == 1;
}

bool ProfesseurDeNomSeul(const String& ANom) {
    TXiProfesseur* table = BaseXiMoteur()->XiProfesseur();
    TGestionCourant<TypeProfesseur>& courant = table->Courant();
    const String nom = Trim(ANom);
    courant.Contenu.Nom = nom;
    courant.Contenu.Prenom.clear();
    courant.Chercher(table->IndexNomPrenom);
    int32_t nombre = 0;
    uint32_t trouve = 0;
    while (XiDerniereErreur != 0 && courant.Contenu.Nom == nom && courant.Contenu.Prenom.empty()) {
        ++nombre;
        trouve = courant.NumeroArticleCourant();
        courant.Avancer(table->IndexNomPrenom);
    }
    if (nombre != 1) return false;
    courant.Acceder(trouve);
    return true;
}

uint8_t GenreSupportDeTexte(const String& ATexte) {
    if (AnsiCompareText(ATexte, u"P") == 0 || AnsiCompareText(ATexte, u"Principal") == 0) return 0;
    if (AnsiCompareText(ATexte, u"S") == 0 || AnsiCompareText(ATexte, u"Secondaire") == 0) return 1;
    return 2;
}

String TexteSupportProfesseur(uint32_t ANumeroProfesseur) {
    TypeProfesseur professeur;
    if (!LireProfesseur(ANumeroProfesseur, professeur)) return {};
    switch (uint8_t(professeur.Support)) {
    case 0: return u"Principal";
    case 1: return u"Secondaire";
    case 2: return u"Gel\u00e9";
    default: return u"??";
    }
}

String TexteMatierePreferee(uint32_t ANumeroProfesseur) {
    TypeProfesseur professeur;
    TypeMatiere matiere;
    if (!LireProfesseur(ANumeroProfesseur, professeur) || professeur.NumeroMatierePref == 0 ||
        !BaseXiMoteur()->XiMatiere()->TryLireArticle(professeur.NumeroMatierePref, matiere))
        return {};
    return matiere.Libelle;
}

String TexteNombrePlaces(uint32_t ANombrePlaces) {
    if (ANombrePlaces == 0) return u"*";
    const TypeDuree duree = BaseXiMoteur()->ParametresGrille()->DureeDeNPlaces(ANombrePlaces);
    const int32_t minutes = DureeFoisEntierArrondi(duree, 1440);
    if (minutes % 60 == 0) return IntToStr(minutes / 60);
    return TexteDuree(duree);
}

bool TProfesseur::ProfesseurDeNomPrenomExiste(const String& ANom, const String& APrenom, uint32_t& ANumProf) {
    ANumProf = 0;
    ChercherProfesseurParNomPrenom(ANom, APrenom);
    if (XiDerniereErreur == 0) return false;
    const TGestionCourant<TypeProfesseur>& courant = BaseXiMoteur()->XiProfesseur()->Courant();
    if (courant.Contenu.Nom != ANom || courant.Contenu.Prenom != APrenom) return false;
    ANumProf = courant.NumeroArticleCourant();
    return true;
}

TypeDuree TProfesseur::ApportReel(uint32_t ANumero) {
    TypeProfesseur p;
    if (!LireProfesseur(ANumero, p)) return TypeDuree();
    const TypeDuree apport = p.QuotiteService - p.QuotiteServiceRendu - p.AHE - p.Decharge;
    return apport > 0.0 ? apport : TypeDuree();
}

String TProfesseur::StrQuotiteServiceRendu(uint32_t ANumero) {
    TypeProfesseur p;
    return LireProfesseur(ANumero, p) ? TexteDuree(p.QuotiteServiceRendu) : String();
}
