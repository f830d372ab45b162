#include "engine/resources/WinProfesseur.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "engine/foundations/BaseMoteur.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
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

} // namespace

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
