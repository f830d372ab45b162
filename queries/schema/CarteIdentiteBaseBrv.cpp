#include "queries/schema/CarteIdentiteBaseBrv.h"

#include "data/settings/ParametresBrv_Propriete.h"
#include "data/xi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Encoding.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TCarteIdentiteBaseBrv)

namespace {

// The counted tables by class; a count "less one" does not count the table's reserved first
// article, and never goes below 0.
struct TCompteTableCarte {
    TypeCompteCarteIdentite Compte;
    const char16_t* Classe;
    bool MoinsUn;
};

constexpr TCompteTableCarte cComptesTablesCarte[] = {
    {CCI_Matieres, u"TXiMatiere", true},
    {CCI_Profs, u"TXiProfesseur", true},
    {CCI_Classes, u"TXiClasse", true},
    {CCI_Parties, u"TXiPartieDeClasse", true},
    {CCI_Groupes, u"TXiGroupe", true},
    {CCI_Salles, u"TXiSalle", true},
    {CCI_Sites, u"TXiSite", false},
    {CCI_Eleves, u"TXiEleve", false},
    {CCI_Responsables, u"TXiResponsable", false},
    {CCI_Personnels, u"TXiPersonnel", false},
    {CCI_AbsencesRessources, u"TXiAbsenceRessource", false},
    {CCI_Mefs, u"TXiMEF", false},
    {CCI_ServicePrevisionnels, u"TXiServicePrevisionnel", false},
    {CCI_Devoirs, u"TXiDevoir", false},
    {CCI_AbsencesEleves, u"TXiAbsenceEleve", false},
    {CCI_Notes, u"TXiNoteDEleve", false},
    {CCI_Apprec, u"TXiAppreciation", false},
    {CCI_DocJoint, u"TXiDocumentJoint", false},
    {CCI_AncienEleve, u"TXiEleveHistorique", false},
    {CCI_Sanction, u"TXiSanction", false},
    {CCI_Retard, u"TXiRetard", false},
    {CCI_Suivi, u"TXiSuiviAbsenceRetard", false},
    {CCI_Punition, u"TXiPunition", false},
    {CCI_CahierTexte, u"TXiCahierDeTexte", false},
};
// Courses and councils are counted by status, a father and its children as one; meetings only when
// indispensable. The teachers leave out the second reserved teacher too, when the table holds it.

TXi* TableDeNomCarte(TBaseXi* ABase, const char16_t* AClasse) {
    for (int32_t i = 0; i < ABase->NombreTables(); ++i) {
        TXiClientServeur_* table = ABase->GetTableFromIndex(i);
        if (table && table->ClassName() == AClasse) return table;
    }
    return nullptr;
}

String GenererCarteIdentiteBase(TBaseXi* ABase, const String& ANomBaseOrigine, bool ASansDateEcriture) {
    ComPtr<TCarteIdentiteBaseBrv> carte(new TCarteIdentiteBaseBrv);
    String texte;
    carte->GenererXml(ABase, TEncoding::UTF8(), texte, ASansDateEcriture, ANomBaseOrigine);
    return texte;
}

const bool g_generateurCarteInstalle = [] {
    TParametresPropriete::DefinirGenerateurCarteIdentite(&GenererCarteIdentiteBase);
    return true;
}();

} // namespace

void TCarteIdentiteBaseBrv::RemplirDepuisBase(TBaseXi* ABase, const String& ANomBaseOrigine, bool ASansDateEcriture) {
    Comptes.fill(0);
    DateConstruction = 0;
    if (ABase) {
        for (const TCompteTableCarte& c : cComptesTablesCarte) {
            const uint32_t n = TXi::NombreArticles(TableDeNomCarte(ABase, c.Classe));
            Comptes[c.Compte] = c.MoinsUn ? (n > 0 ? n - 1 : 0) : n;
        }
        auto* professeurs = dynamic_cast<TXiProfesseur*>(TableDeNomCarte(ABase, u"TXiProfesseur"));
        if (professeurs && professeurs->Existe(professeurs->NumeroProfesseurNonDesigne()) && Comptes[CCI_Profs] > 0)
            --Comptes[CCI_Profs];
        if (auto* cours = dynamic_cast<TXiCours*>(TableDeNomCarte(ABase, u"TXiCours"))) {
            Comptes[CCI_Cours] = uint32_t(cours->NombreCoursHorsFils(EnseignementNormal));
            Comptes[CCI_Conseils] = uint32_t(cours->NombreCoursHorsFils(ConseilDeClasse));
        }
        if (auto* rencontres = dynamic_cast<TXiRencontre*>(TableDeNomCarte(ABase, u"TXiRencontre")))
            Comptes[CCI_Rencontres] = rencontres->NombreRencontresIndispensables();
        if (auto* log = dynamic_cast<TXiInformationBase*>(TableDeNomCarte(ABase, u"TXiInformationBase")))
            DateConstruction = log->DateDeConstruction();
    }
    DateEcriture = ASansDateEcriture ? TDateTime(0) : Now();
    NomBaseOriginal = ANomBaseOrigine;
}

void TCarteIdentiteBaseBrv::GenererXml(TBaseXi* ABase, TEncoding* AEncodageParDefaut, String& ATexte,
                                       bool ASansDateEcriture, const String& ANomBaseOrigine) {
    RemplirDepuisBase(ABase, ANomBaseOrigine, ASansDateEcriture);
    ATexte = Xml(AEncodageParDefaut);
}
