#include "verification/tables/VerificateurAuthentifiant.h"

#include "declarations/staff/ServicesPersonnels.h"
#include "verification/rules/FournisseurVerification.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurAuthentifiant_Base)
TLX_CLASS_IMPL(TVerificateurAuthentifiant)
TLX_CLASS_IMPL(TVerificateurUnSeulReferencementDeAuthentifiant)
TLX_CLASS_IMPL(TVerificateurCoherenceAuthentifiant)
TLX_CLASS_IMPL(TVerificateurTestCoherenceGenreConnexionDeAuthentifiant)
TLX_VERIFICATEUR_TABLE(TVerificateurAuthentifiant, TXiAuthentifiant)

void TVerificateurAuthentifiant::AjouterVerificateurs() {
    TVerificateurAuthentifiant_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurUnSeulReferencementDeAuthentifiant);
    AjouterVerificationArticle(new TVerificateurCoherenceAuthentifiant);
    AjouterVerificationArticle(new TVerificateurTestCoherenceGenreConnexionDeAuthentifiant);
}

void TVerificateurUnSeulReferencementDeAuthentifiant::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                             ComPtr<IErreur>& AResultat) {
    FNbreReferencants = FXiObj->NombreReferences(ANumeroArticle);
    if (FNbreReferencants > 1)
        GenerationErreurStandard(u"Article est trop référencé !!! Il faut penser à mettre dans le modiferAuthentifiant "
                                 u"des tables référencantes pour empêcher le multireferencement",
                                 ANumeroArticle, AResultat);
    else if (FNbreReferencants == 0)
        GenerationErreurStandard(u"Article n'est pas référencé !!!", ANumeroArticle, AResultat);
}

void TVerificateurUnSeulReferencementDeAuthentifiant::Corriger(uint32_t ANumeroArticle,
                                                              TOptionsVerificationArticle& AOptions,
                                                              ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (FNbreReferencants == 0) {
        TFournisseurVerification::Service<IServiceAuthentifiant>(BaseXiBrv())->Supprimer(ANumeroArticle);
    } else {
        FDuplicateur.DupliquerLAuthentifiant(ANumeroArticle, BaseXiBrv());
        if (!FDuplicateur.Rapport().empty()) AResultat = new TErreur(FDuplicateur.Rapport());
    }
    AOptions.SetArretDemande(true);
}

namespace verificateur_authentifiant {

// Password-change dates are not set further ahead than this from now.
constexpr double JoursMaxDateModifMDP = 365000;

} // namespace verificateur_authentifiant

void TVerificateurCoherenceAuthentifiant::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    if (!FXiObj->Existe(ANumeroArticle)) return;
    const auto a = Article<TypeAuthentifiant>(ANumeroArticle);
    if (uint32_t(a.GenreAuthentifiant) < 4 && uint32_t(a.GenreConnexion) < 5 && uint32_t(a.GenreModifMDP) < 3 &&
        double(a.DateModifMDP) <= double(Now()) + verificateur_authentifiant::JoursMaxDateModifMDP)
        return;
    GenerationErreurStandard(u"Auhtentifiant avec valeurs incohérentes", ANumeroArticle, AResultat);
}

void TVerificateurCoherenceAuthentifiant::CorrigerArticle(void* ARecord) {
    auto& a = *static_cast<TypeAuthentifiant*>(ARecord);
    if (uint32_t(a.GenreModifMDP) > 2) a.GenreModifMDP = TMMDP_Initialisation;
    const TDateTime maintenant = Now();
    if (double(a.DateModifMDP) > double(maintenant) + verificateur_authentifiant::JoursMaxDateModifMDP)
        a.DateModifMDP = maintenant;
}

void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::Tester(uint32_t ANumeroArticle,
                                                                     TOptionsVerificationArticle&,
                                                                     ComPtr<IErreur>& AResultat) {
    if (FXiObj->NombreReferences(ANumeroArticle) != 1) return;
    if (!FXiObj->Existe(ANumeroArticle)) return;
    const auto a = Article<TypeAuthentifiant>(ANumeroArticle);
    TBaseXiBrv* base = BaseXiBrv();
    const std::pair<TXiClientServeur_*, TypeGenreConnexion> tables[] = {
        {base->XiProfesseur(), GConnex_PersonnelProfs}, {base->XiPersonnel(), GConnex_PersonnelProfs},
        {base->XiResponsable(), GConnex_Resp},          {base->XiEleve(), GConnex_Eleves},
        {base->XiMaitreDeStage(), GConnex_MaitresStages}, {base->XiInspecteurPedagogique(), GConnex_Academie},
    };
    std::vector<uint32_t> personnes;
    for (const auto& [table, genre] : tables) {
        personnes.clear();
        FXiObj->NumerosReferencants(ANumeroArticle, table, personnes);
        if (personnes.empty()) continue;
        if (a.GenreConnexion != genre) {
            FGenreConnexionValid = genre;
            GenerationErreurStandard(u"Auhtentifiant incorrecte (GenreConnexion)", ANumeroArticle, AResultat);
        }
        return;
    }
}

void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::CorrigerArticle(void* ARecord) {
    static_cast<TypeAuthentifiant*>(ARecord)->GenreConnexion = FGenreConnexionValid;
}
