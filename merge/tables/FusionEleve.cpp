#include "merge/tables/FusionEleve.h"

#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"

uint16_t TFusionEleve::CriteresIdentification(const TypeEleve& AEleve) {
    using R = TRequetesEleve;
    uint16_t criteres = R::CorrNomPrenomNaissance | R::CorrNomPremierPrenomNaissance |
                        R::CorrSansNaissanceExistante | R::CorrSansPrenomExistant;
    if (!AEleve.NumeroNational.empty()) criteres |= R::CorrNumeroNational;
    if (AEleve.InfoNaissance.Date == 0) criteres |= R::CorrNomPrenom;
    return criteres;
}

void TFusionEleve::FusionnerArticleType(uint32_t ANumeroSrc, const TypeEleve& AArticle,
                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeEleve e = AArticle;
    TFusionBases* f = FusionBases();
    auto optionnel = [&](TClassXiCS AClasse, uint32_t& ANumero) {
        return f->TranslaterCle(AClasse, ANumero, false);
    };
    const bool traduit =
        optionnel(ClassOf<TXiCivilite>(), e.NumeroCivilite) &&
        optionnel(ClassOf<TXiVille>(), e.InfoNaissance.NumeroVilleNaissance) &&
        optionnel(ClassOf<TXiPays>(), e.InfoNaissance.NumeroPaysNat) &&
        optionnel(ClassOf<TXiPays>(), e.InfoNaissance.NumeroPaysNaissance) &&
        optionnel(ClassOf<TXiCoordonnees>(), e.NumeroCoordonnees) &&
        optionnel(ClassOf<TXiMEF>(), e.ScolariteActive.NumeroMEF) &&
        optionnel(ClassOf<TXiRegimeEleve>(), e.ScolariteActive.NumeroRegimeEleve) &&
        f->TranslaterCle(ClassOf<TXiRegimeSortie>(), e.ScolariteActive.NumeroRegimeSortie, true) &&
        optionnel(ClassOf<TXiStatutEleve>(), e.ScolariteActive.NumeroStatutEleve) &&
        optionnel(ClassOf<TXiMEF>(), e.ScolaritePrecedente.NumeroMEF) &&
        optionnel(ClassOf<TXiStatutEleve>(), e.ScolaritePrecedente.NumeroStatutEleve) &&
        optionnel(ClassOf<TXiEtablissement>(), e.ScolaritePrecedente.NumeroEtablissement) &&
        optionnel(ClassOf<TXiEtablissementBase>(), e.NumeroDefautEtablissementBase) &&
        optionnel(ClassOf<TXiEtablissement>(), e.NumeroDernierEtablissement) &&
        optionnel(ClassOf<TXiProvenance>(), e.NumeroProvenance) &&
        optionnel(ClassOf<TXiMotifDeSortie>(), e.NumeroMotifDeSortie) &&
        optionnel(ClassOf<TXiExamenScolaire>(), e.NumeroExamenScolaire) &&
        optionnel(ClassOf<TXiDossierMedical>(), e.NumeroDossierMedical) &&
        optionnel(ClassOf<TXiAuthentifiant>(), e.NumeroAuthentifiant) &&
        optionnel(ClassOf<TXiAuthentifiant>(), e.NumeroAuthentifiantENT) &&
        optionnel(ClassOf<TXiAuthentifiant>(), e.NumeroAuthentifiantCAS) &&
        optionnel(ClassOf<TXiCompagnieAssurance>(), e.NumeroCompagnieAssurance) &&
        optionnel(ClassOf<TXiMutuelle>(), e.NumeroMutuelle) &&
        optionnel(ClassOf<TXiRaisonNonCotisationMutuelle>(), e.NumeroRaisonNonCotisationMutuelle);
    if (!traduit) return;

    const bool conversion = ParametresFusion()->ModeEnCours() == MF_Conversion;
    if (!optionnel(ClassOf<TXiEleveGEP>(), e.NumeroEleveGEP)) {
        if (conversion) return;
        e.NumeroEleveGEP = 0;
    }
    auto* dest = static_cast<TBaseXiBrv*>(f->BaseXiDest());
    if (!e.NomDivisionGEP.empty() &&
        dest->XiDivisionGEP()->PremiereDivisionParNomEtPartie(e.NomDivisionGEP, false) == 0) {
        if (conversion) return;
        e.NomDivisionGEP.clear();
    }
    if (const uint32_t trouve =
            dest->RequetesEleve()->ChercherEleveCorrespondant(e, CriteresIdentification(e), false)) {
        CreerTranslationIdent(ANumeroSrc, trouve);
        return;
    }
    CreerArticleDest(ANumeroSrc, e, AErreur);
}
