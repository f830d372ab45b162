#include "storedtables/tables/NetTableBrv_CopieUtilisateur.h"

#include "storedtables/pattern/ConversionsBrv.h"

#include <atomic>

TLX_CLASS_IMPL(TNetCopieGroupeUtilisateur)
TLX_CLASS_IMPL(TNetCopieUtilisateur)
TLX_CLASS_IMPL(TNetCopieUtilisateurAvant22_0_0)

namespace {

std::atomic<const TypeOriginauxCopiesBrv*> g_originauxCopiesBrv{nullptr};

TXiClientServeur_* GroupesOriginauxBrv() {
    const TypeOriginauxCopiesBrv* o = g_originauxCopiesBrv.load();
    return o && o->Groupes ? o->Groupes() : nullptr;
}
TXiClientServeur_* UtilisateursOriginauxBrv() {
    const TypeOriginauxCopiesBrv* o = g_originauxCopiesBrv.load();
    return o && o->Utilisateurs ? o->Utilisateurs() : nullptr;
}

// The number of the original of that ident; 0 without error when none.
uint32_t OriginalDeIdentBrv(TXiClientServeur_* ATable, uint32_t AIdent) {
    return ATable && AIdent != 0 ? ATable->NumeroDeIdent(AIdent) : 0;
}
// The ident of the original of that number; 0 without error when none.
uint32_t IdentDOriginalBrv(TXiClientServeur_* ATable, uint32_t ANumero) {
    return ATable && ANumero != 0 && ATable->Existe(ANumero) ? ATable->IdentDeNumero(ANumero) : 0;
}

// A user's copy read with or without its first name: its original only while the user bears the
// same surname and (when the layout holds one) first name, unless a modification carries it.
template <class S>
void CopieUtilisateurVersArticle(TNetXi* ANet, const S& AStocke, const String& APrenom, bool AAvecPrenom,
                                 uint8_t AAction, TypeCopieUtilisateur& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Prenom = APrenom;
    AArticle.NumeroOriginal = OriginalDeIdentBrv(UtilisateursOriginauxBrv(), AStocke.IdentOriginal);
    const TypeOriginauxCopiesBrv* o = g_originauxCopiesBrv.load();
    if (AArticle.NumeroOriginal != 0 && AAction == 0 && o && o->NomPrenomUtilisateur) {
        String nom, prenom;
        o->NomPrenomUtilisateur(AArticle.NumeroOriginal, nom, prenom);
        if (nom != AArticle.Nom || (AAvecPrenom && prenom != AArticle.Prenom)) AArticle.NumeroOriginal = 0;
    }
    AArticle.NumeroCopieGroupe =
        LireReference(ANet, TableDeBase<TXiCopieGroupeUtilisateur>(ANet), AStocke.IdentCopieGroupe, false, AErreur);
}

} // namespace

void InstallerOriginauxCopiesBrv(const TypeOriginauxCopiesBrv* AOriginaux) {
    g_originauxCopiesBrv.store(AOriginaux);
}

void TNetCopieGroupeUtilisateur::StockeVersArticle(const TypeNetCopieGroupeUtilisateur& AStocke,
                                                   TypeCopieGroupeUtilisateur& AArticle, uint8_t AAction,
                                                   ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.NumeroOriginal = OriginalDeIdentBrv(GroupesOriginauxBrv(), AStocke.IdentOriginal);
    const TypeOriginauxCopiesBrv* o = g_originauxCopiesBrv.load();
    if (AArticle.NumeroOriginal != 0 && AAction == 0 && o && o->NomGroupe &&
        o->NomGroupe(AArticle.NumeroOriginal) != AArticle.Nom)
        AArticle.NumeroOriginal = 0;
}

void TNetCopieGroupeUtilisateur::ArticleVersStocke(const TypeCopieGroupeUtilisateur& AArticle,
                                                   TypeNetCopieGroupeUtilisateur& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentOriginal = IdentDOriginalBrv(GroupesOriginauxBrv(), AArticle.NumeroOriginal);
}

void TNetCopieUtilisateur::StockeVersArticle(const TypeNetCopieUtilisateur& AStocke, TypeCopieUtilisateur& AArticle,
                                             uint8_t AAction, ComPtr<IResultat>& AErreur) {
    CopieUtilisateurVersArticle(Net(), AStocke, AStocke.Prenom, true, AAction, AArticle, AErreur);
}

void TNetCopieUtilisateur::ArticleVersStocke(const TypeCopieUtilisateur& AArticle, TypeNetCopieUtilisateur& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.IdentOriginal = IdentDOriginalBrv(UtilisateursOriginauxBrv(), AArticle.NumeroOriginal);
    AStocke.IdentCopieGroupe =
        EcrireReference(Net(), TableDeBase<TXiCopieGroupeUtilisateur>(Net()), AArticle.NumeroCopieGroupe, false, AErreur);
}

void TNetCopieUtilisateurAvant22_0_0::StockeVersArticle(const TypeNetCopieUtilisateurAvant22_0_0& AStocke,
                                                        TypeCopieUtilisateur& AArticle, uint8_t AAction,
                                                        ComPtr<IResultat>& AErreur) {
    // No first name was kept: compared on the surname only, or every copy of a user with a first
    // name would lose its user.
    CopieUtilisateurVersArticle(Net(), AStocke, String(), false, AAction, AArticle, AErreur);
}

TNetXi* TInstanciateurCopieGroupeUtilisateur::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetCopieGroupeUtilisateur::ClassInfo, ClassOf<TXiCopieGroupeUtilisateur>(),
                           u"COPIEGROUPEUTILISATEUR", {20, 0, 0, 0});
}

TNetXi* TInstanciateurCopieUtilisateur::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({22, 0, 0}) ? &TNetCopieUtilisateurAvant22_0_0::ClassInfo : &TNetCopieUtilisateur::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiCopieUtilisateur>(), u"COPIEUTILISATEUR", {20, 0, 0, 0});
}
