// The letterhead and signatures that older bases kept in their identity settings, put into
// today's tables once such a base is read (storage/parametres/MigrationIdentite.h): the
// letterhead's values go to the base's principal letterhead (made when the base has none), each
// signature to the signature of its label (made when missing), with its picture.

#include "queries/schema/BaseXiBrv.h"
#include "storage/parametres/MigrationIdentite.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/messaging/TableBrv_Signature.h"

namespace {

void EnteteMigree(TBaseXiBrv& ABase, const TypeEnteteIdentiteAncienne& AAncienne) {
    TXiEntete* entetes = ABase.XiEntete();
    if (!entetes) return;
    ExecuterDansTransactionPropre(&ABase, [&] {
        const uint32_t numero = entetes->TrouverOuCreerEntetePrincipal(false);
        TypeEnteteCP e;
        if (numero == 0 || !entetes->TryLireArticle(numero, e)) return;
        e.AfficherLeLogo = AAncienne.AfficherLeLogo;
        e.TailleR = AAncienne.TailleR;
        e.TailleB = AAncienne.TailleB;
        e.AfficherLeTexte = AAncienne.AfficherLeTexte;
        e.Proportions = AAncienne.Proportions;
        e.AffichageADroite = AAncienne.AffichageADroite;
        e.AffichageCadre = AAncienne.AffichageCadre;
        for (size_t i = 0; i < 5; ++i) {
            e.Texte[i] = AAncienne.Texte[i];
            e.AutorisationTexte[i] = AAncienne.AutorisationTexte[i];
            e.Height[i] = AAncienne.Height[i];
            e.Style[i] = AAncienne.Style[i];
            e.Couleur[i] = AAncienne.Couleur[i];
        }
        for (size_t i = 0; i < 2; ++i) e.Police[i] = AAncienne.Police[i];
        e.AlignementTexte = AAncienne.AlignementTexte <= at_Droit ? TypeAlignementTexte(AAncienne.AlignementTexte) : at_Gauche;
        e.Logo = AAncienne.Logo;
        entetes->ModifierArticle(numero, e);
    });
}

void SignatureMigree(TBaseXiBrv& ABase, const TypeSignatureIdentiteAncienne& AAncienne) {
    TXiSignature* signatures = ABase.XiSignature();
    if (!signatures) return;
    ExecuterDansTransactionPropre(&ABase, [&] {
        TypeSignatureCP s;
        if (const uint32_t numero = signatures->SignatureDeLibelle(AAncienne.Libelle);
            numero != 0 && signatures->TryLireArticle(numero, s)) {
            s.Logo = AAncienne.Logo;
            signatures->ModifierArticle(numero, s);
            return;
        }
        signatures->RemplirArticleDefaut(s);
        s.OrigineCreation = OCE_Utilisateur;
        s.Libelle = AAncienne.Libelle;
        s.Logo = AAncienne.Logo;
        signatures->CreerArticle(s);
    });
}

void MigrerIdentiteAncienneBrv(TBaseXi* ABaseXi, const TypeContenuIdentiteAncien& AContenu, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* base = dynamic_cast<TBaseXiBrv*>(ABaseXi);
    if (!base) return;
    if (AContenu.Entete) EnteteMigree(*base, *AContenu.Entete);
    for (const TypeSignatureIdentiteAncienne& signature : AContenu.Signatures) SignatureMigree(*base, signature);
}

struct TRecensementMigrationIdentite {
    TRecensementMigrationIdentite() { RecenserMigrationIdentiteAncienne(&MigrerIdentiteAncienneBrv); }
} g_recensementMigrationIdentite;

} // namespace
