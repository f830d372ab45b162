#include "verification/tables/VerificateurFamille.h"

#include "tables/references/TableBrv_Famille.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurFamille_Base)
TLX_CLASS_IMPL(TVerificateurFamille)
TLX_CLASS_IMPL(TVerificateurGenreFamille)
TLX_VERIFICATEUR_TABLE(TVerificateurFamille, TXiFamille)

void TVerificateurFamille::AjouterVerificateurs() {
    TVerificateurFamille_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGenreFamille);
}

void TVerificateurGenreFamille::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    const TypeGenresFamille genres = Article<TypeFamille>(ANumeroArticle).GenresFamille;
    for (TypeGenreFamille genre : {FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur, FAM_Salle})
        if (genres.Contains(genre)) return;
    AResultat = TMessageVerification::AvecNumero(u"GenreFamille incorrect pour la Famille numéro ", ANumeroArticle);
}
