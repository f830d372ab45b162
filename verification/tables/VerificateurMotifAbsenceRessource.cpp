#include "verification/tables/VerificateurMotifAbsenceRessource.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurMotifAbsenceRessource_Base)
TLX_CLASS_IMPL(TVerificateurMotifAbsenceRessource)
TLX_CLASS_IMPL(TVerificateurStatutMotifDeMotifAbsence)
TLX_VERIFICATEUR_TABLE(TVerificateurMotifAbsenceRessource, TXiMotifAbsenceRessource)
TLX_OPERATION_VERIFICATEUR(TVerificateurMotifAbsenceRessource, VerifierStatutMotifClasseDeMotifAbsence)

void TVerificateurMotifAbsenceRessource::AjouterVerificateurs() {
    TVerificateurMotifAbsenceRessource_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurStatutMotifDeMotifAbsence);
}

void TVerificateurMotifAbsenceRessource::VerifierStatutMotifClasseDeMotifAbsence(TBaseXi* ABaseXi,
                                                                                 ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurMotifAbsenceRessource>(base, base->XiMotifAbsenceRessource(), AErreurMere,
                                                         {new TVerificateurStatutMotifDeMotifAbsence});
}

void TVerificateurStatutMotifDeMotifAbsence::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeMotifAbsenceRessource motif;
    if (!BaseXiBrv()->XiMotifAbsenceRessource()->TryLireArticle(ANumeroArticle, motif)) return;
    const auto& statut = motif.StatutMotif;
    if (statut[Classe] != SMAucun && (statut[PartieDivision] == SMAucun || statut[Groupe] == SMAucun))
        AResultat = TMessageVerification::AvecNumero(
            u"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro ", ANumeroArticle);
}

void TVerificateurStatutMotifDeMotifAbsence::CorrigerArticle(void* ARecord) {
    auto& statut = static_cast<TypeMotifAbsenceRessource*>(ARecord)->StatutMotif;
    statut[Groupe] = statut[Classe];
    statut[PartieDivision] = statut[Classe];
}
