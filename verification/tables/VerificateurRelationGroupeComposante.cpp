#include "verification/tables/VerificateurRelationGroupeComposante.h"

#include "queries/partitions/RequetesPartieDeClasse.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationGroupeComposante_Base)
TLX_CLASS_IMPL(TVerificateurRelationGroupeComposante)
TLX_CLASS_IMPL(TVerificateurGenreComposanteDeRelationGroupeComposante)
TLX_CLASS_IMPL(TVerificateurNonMixitudeGAEVGroupe)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationGroupeComposante, TXiRelationGroupeComposante)

void TVerificateurRelationGroupeComposante_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroGroupe", u"NumeroComposante"});
}

void TVerificateurRelationGroupeComposante::AjouterVerificateurs() {
    TVerificateurRelationGroupeComposante_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGenreComposanteDeRelationGroupeComposante);
    AjouterVerificationArticle(new TVerificateurNonMixitudeGAEVGroupe);
}

void TVerificateurGenreComposanteDeRelationGroupeComposante::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                    ComPtr<IErreur>& AResultat) {
    const auto genre = Article<TypeRelationGroupeComposante>(ANumeroArticle).GenreComposante;
    if (genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::PartieDivision) return;
    AResultat = new TErreur(u"GenreComposante incorrecte pour le RelationGroupeComposante numéro " +
                            IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurNonMixitudeGAEVGroupe::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                ComPtr<IErreur>& AResultat) {
    if (!FXiObj->Existe(ANumeroArticle)) return;
    TBaseXiBrv* base = BaseXiBrv();
    const auto lien = Article<TypeRelationGroupeComposante>(ANumeroArticle);
    TRequetesGAEV* gaev = base->RequetesGAEV();
    if (gaev->EstGAEV(TypeGenreRessource::Groupe, lien.NumeroGroupe) == gaev->EstGAEV(lien.GenreComposante, lien.NumeroComposante))
        return;
    String composante;
    if (lien.GenreComposante == TypeGenreRessource::Classe)
        composante = ArticleDe<TypeClasse>(base->XiClasse(), lien.NumeroComposante).Nom;
    else if (lien.GenreComposante == TypeGenreRessource::PartieDivision)
        composante = ArticleDe<TypePartieDeClasse>(base->XiPartieDeClasse(), lien.NumeroComposante).Nom;
    GenerationErreurStandard(u"Groupe GAEV : " + ArticleDe<TypeGroupe>(base->XiGroupe(), lien.NumeroGroupe).NomTlx +
                                 u", avec une composante non GAEV :" + composante,
                             ANumeroArticle, AResultat);
}

void TVerificateurNonMixitudeGAEVGroupe::Corriger(uint32_t, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
}
