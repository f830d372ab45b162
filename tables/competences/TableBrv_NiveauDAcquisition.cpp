#include "tables/competences/TableBrv_NiveauDAcquisition.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiNiveauDAcquisition_Base)
TLX_CLASS_IMPL(TXiNiveauDAcquisition)

namespace {
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_NiveauExpert, u"Expert")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_NiveauAcquis, u"Acquis")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_NiveauPresqueAcquis, u"Presque acquis")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_NiveauEnCoursAcquisition, u"En cours d'acquisition")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_NiveauDebutAcquisition, u"Début d'acquisition")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_NiveauNonAcquis, u"Non acquis")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_NiveauAbsent, u"Absent")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_NiveauNonEvalue, u"Non évalué")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_AbreviationExpert, u"A+")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_AbreviationAcquis, u"A")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_AbreviationPresqueAcquis, u"B")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_AbreviationEnCoursAcquisition, u"C")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_AbreviationDebutAcquisition, u"D")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_AbreviationNonAcquis, u"N")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_AbreviationAbsent, u"Abs")
TLX_RESOURCESTRING(TableBrv_NiveauDAcquisition, RS_AbreviationNonEvalue, u"Ne")

constexpr TypeChoixValidationCompetence PourEvaluation{tGVC_Evaluation};
constexpr TypeChoixValidationCompetence PourTout{tGVC_Evaluation, tGVC_Item, tGVC_Competence};

const struct {
    TypeOrigineCreationNiveauDAcquisition Origine;
    const TChaineRessource* Libelle;
    const TChaineRessource* Abreviation;
    TColor Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
} NiveauxDAcquisitionPredefinis[] = {
    {OCNDA_Expert, &RS_NiveauExpert, &RS_AbreviationExpert, 0x008000, PourEvaluation, true},
    {OCNDA_Acquis, &RS_NiveauAcquis, &RS_AbreviationAcquis, 0x008000, PourTout, false},
    {OCNDA_PresqueAcquis, &RS_NiveauPresqueAcquis, &RS_AbreviationPresqueAcquis, 0x008000, PourEvaluation,
     true},
    {OCNDA_EnCoursAcquisition, &RS_NiveauEnCoursAcquisition, &RS_AbreviationEnCoursAcquisition, 0x00FFFF,
     PourEvaluation, true},
    {OCNDA_DebutAcquisition, &RS_NiveauDebutAcquisition, &RS_AbreviationDebutAcquisition, 0x00FFFF,
     PourEvaluation, true},
    {OCNDA_NonAcquis, &RS_NiveauNonAcquis, &RS_AbreviationNonAcquis, 0x0000FF, PourTout, false},
    {OCNDA_Absent, &RS_NiveauAbsent, &RS_AbreviationAbsent, 0xFFFFFF, PourTout, false},
    {OCNDA_NonEvalue, &RS_NiveauNonEvalue, &RS_AbreviationNonEvalue, 0xFFFFFF,
     TypeChoixValidationCompetence{tGVC_Competence}, false},
};
} // namespace

TXiNiveauDAcquisition_Base::TXiNiveauDAcquisition_Base() {
    IndexOrdre = DeclarerIndex(true, {u"Ordre"});
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiNiveauDAcquisition::RemplirArticleDefaut(TypeNiveauDAcquisition& ARecord) {
    TXiNiveauDAcquisition_Base::RemplirArticleDefaut(ARecord);
    ARecord.Modifiable = true;
}

bool TXiNiveauDAcquisition::EstModifiable(uint32_t ANumero) {
    TArticle<TypeNiveauDAcquisition>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().Modifiable;
}

std::vector<uint32_t> TXiNiveauDAcquisition::TrouverOuCreerNiveauxPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (const auto& p : NiveauxDAcquisitionPredefinis) {
        TypeNiveauDAcquisition modele;
        RemplirArticleDefaut(modele);
        modele.Ordre = int32_t(p.Origine);
        modele.Libelle = *p.Libelle;
        modele.Abreviation = *p.Abreviation;
        modele.Couleur = p.Couleur;
        modele.ActifPour = p.ActifPour;
        modele.Modifiable = p.Modifiable;
        // A level of the user's may hold the order: the predefined one then comes last, rather
        // than failing the base's initial articles.
        TypeNiveauDAcquisition cle{};
        cle.Ordre = modele.Ordre;
        if (!ARechercheSeule && NiveauDOrigine(p.Origine) == 0 && IndexLibelle->Chercher(modele) == 0 &&
            IndexOrdre->Chercher(cle) != 0) {
            int32_t dernier = 0;
            for (auto parcours = IndexOrdre->GetEnumerator(); parcours.Suivant();)
                dernier = parcours.Article().Ordre;
            modele.Ordre = dernier + 1;
        }
        // A level that cannot be made costs only itself.
        uint32_t numero = 0;
        try {
            numero = TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, p.Origine, ARechercheSeule);
        } catch (const Exception&) {
        }
        numeros.push_back(numero);
    }
    return numeros;
}

uint32_t TXiNiveauDAcquisition::NiveauDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) {
    return AOrigine == OCNDA_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

TypeChoixValidationCompetence TXiNiveauDAcquisition::ActifPourDuNiveau(uint32_t ANiveau) const {
    TArticle<TypeNiveauDAcquisition>* article;
    return TryGetArticle(ANiveau, article) ? article->Contenu().ActifPour : TypeChoixValidationCompetence{};
}

bool TXiNiveauDAcquisition::EstNiveauAcquis(uint32_t ANiveau) const {
    TArticle<TypeNiveauDAcquisition>* article;
    if (!TryGetArticle(ANiveau, article)) return false;
    const auto origine = article->Contenu().OrigineCreation;
    return origine == OCNDA_Expert || origine == OCNDA_Acquis;
}
