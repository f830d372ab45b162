#include "tables/schoollife/TableBrv_Sanction.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"

#include <cmath>

TLX_CLASS_IMPL(TXiSanction_Base)
TLX_CLASS_IMPL(TXiSanction)

TXiSanction_Base::TXiSanction_Base(const TypeTablesSanction& ATables) : FTables(ATables) {
    IndexDateDebut = DeclarerIndex(false, {u"DateDebut"});
    IndexEleveDateDemande = DeclarerIndex(false, {u"NumeroEleve", u"DateDemande"});
    IndexEleveDateEffective = DeclarerIndex(false, {u"NumeroEleve", u"DateEffective"});
    IndexEleveNature = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNatureSanction"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexNature = DeclarerIndex(false, {u"NumeroNatureSanction"});
    IndexObjetDossier = DeclarerIndex(false, {u"NumeroObjetDossier"});
    IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
    IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
    IndexStructureAccueil = DeclarerIndex(false, {u"NumeroStructureAccueil"});
}

void TXiSanction_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FTables.Eleves) DeclarerReferencement(u"NumeroEleve", FTables.Eleves, true);
    if (FTables.LettresTypes) DeclarerReferencement(u"NumeroLettreType", FTables.LettresTypes, true);
    if (FTables.Natures) DeclarerReferencement(u"NumeroNatureSanction", FTables.Natures, false);
    if (FTables.ObjetsDossier) DeclarerReferencement(u"NumeroObjetDossier", FTables.ObjetsDossier, false);
    if (FTables.Personnels) DeclarerReferencement(u"NumeroPersonnel", FTables.Personnels, true);
    if (FTables.SMSTypes) DeclarerReferencement(u"NumeroSMSType", FTables.SMSTypes, true);
    if (FTables.StructuresAccueil)
        DeclarerReferencement(u"NumeroStructureAccueil", FTables.StructuresAccueil, true);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}

void TXiSanction::RemplirArticleDefaut(TypeSanction& ARecord) {
    TXiSanction_Base::RemplirArticleDefaut(ARecord);
    ARecord.DateDemande = Date();
}

TypeGenreSanction TXiSanction::GenreDeSanction(uint32_t ANumero) const {
    TArticle<TypeSanction>* article;
    if (!FTables.Natures || !TryGetArticle(ANumero, article)) return GS_Autre_Sanction;
    return FTables.Natures->GenreDeNatureSanction(article->Contenu().NumeroNatureSanction);
}

bool TXiSanction::SanctionEstExclusion(uint32_t ANumero, bool AAvecDefinitive) const {
    TArticle<TypeSanction>* article;
    TArticle<TypeNatureSanction>* nature;
    if (!FTables.Natures || !TryGetArticle(ANumero, article) ||
        !FTables.Natures->TryGetArticle(article->Contenu().NumeroNatureSanction, nature))
        return false;
    switch (nature->Contenu().GenreSanction) {
    case GS_ExclusionTemporaireEtablissement:
    case GS_ExclusionTemporaireClasse:
    case GS_Autre_Exclusion:
    case GS_ExclusionInternat:
    case GS_ExclusionDP:
        return true;
    case GS_ExclusionDefinitive:
        return AAvecDefinitive;
    default:
        return false;
    }
}

uint32_t TXiSanction::SanctionEnVigueur(uint32_t ANumeroEleve, TypeGenreSanction AGenre, TDateTime ADate,
                                        TypeDemiJournees ADemiJournees) {
    if (!FTables.Natures) return 0;
    const TypeDemiJournees journee{Matin, ApresMidi};
    const double date = ADate;
    for (uint32_t n : SanctionsDEleve(ANumeroEleve)) {
        const TypeSanction& s = GetArticleExistant(n)->Contenu();
        if (!FTables.Natures->NatureSanctionEstDeGenre(s.NumeroNatureSanction, AGenre)) continue;
        const double debut = std::trunc(double(s.DateDebut));
        const double fin = std::trunc(double(s.DateFin));
        const bool demiJourneeSanction = s.NombreDeJours == 0.5f;
        const bool memeDemiJournee = ADemiJournees == TypeDemiJournees{s.DemiJourneeDebut};
        bool applique = false;
        switch (AGenre) {
        case GS_ExclusionTemporaireEtablissement:
        case GS_ExclusionTemporaireClasse:
        case GS_Responsabilisation:
            applique = debut <= date && date <= fin &&
                       (ADemiJournees == journee || !demiJourneeSanction || memeDemiJournee);
            break;
        case GS_ExclusionDefinitive:
            applique = debut > 0 && debut <= date;
            break;
        case GS_Autre_Exclusion:
        case GS_ExclusionInternat:
        case GS_ExclusionDP: {
            const bool uneDemiJournee =
                ADemiJournees == TypeDemiJournees{Matin} || ADemiJournees == TypeDemiJournees{ApresMidi};
            applique = debut > 0 && debut <= date && fin > 0 && date <= fin &&
                       (!(uneDemiJournee && demiJourneeSanction) || memeDemiJournee);
            break;
        }
        default:
            break; // warnings, reprimands and other sanctions are never in force
        }
        if (applique) return n;
    }
    return 0;
}

float TXiSanction::DureeEnJours(int32_t AUnite, float AValeur) {
    switch (AUnite) {
    case 0:
        return AValeur;
    case 1:
        return float(double(AValeur) * 7);
    case 2:
        return float(double(AValeur) * 30);
    default:
        return 0;
    }
}
