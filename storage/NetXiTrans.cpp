#include "storage/NetXiTrans.h"

#include "data/persistence/CommandeModificationArticle.h"
#include "data/persistence/SerialiseurParametre.h"
#include "data/xi/BaseXi.h"
#include "data/xi/Publisher.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/serialisation/Erreur.h"
#include "storage/NetBaseTrans.h"

TLX_CLASS_IMPL(TNetXiTrans)

void TNetXiTrans::TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    // A replay inside a transaction means the loop let a broadcast in while a change was under
    // way; the developer checks say so, and the replay goes on.
    ComPtr<ITransactionNetBase> courante;
    if (TNetBaseTrans* base = OptionsLibrairies.netbase.boitechecktransactionclient ? BaseTrans() : nullptr) {
        base->GetTransactionCourante(courante);
        if (courante)
            MessageSimple(true, netbase_trans_messages::STraitementSousTransaction, String(), GMS_Erreur,
                          TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    }
    try {
        auto* article = dynamic_cast<TCommandeModificationArticle*>(ACommande);
        if (!article) return;
        const uint32_t ident = article->GetIdent();
        TConteneurParametre* stocke = article->GetArticleStocke();
        if (!stocke) return;
        AppliquerCommande(stocke->Valeur(), article->GetGenre(), AResultat, ident);
    } catch (const Exception& e) {
        AResultat = ComPtr<IResultat>(new TErreur(e.Message()));
    }
}

void TNetXiTrans::EnregistrerModification(int32_t AGenre, uint32_t ANumero) {
    ProduireCommandeArticle(AGenre, ANumero);
}

TNetBaseTrans* TNetXiTrans::BaseTrans() {
    // Only a found base is kept: asked while its owner is still being built, the cast misses.
    if (!FBaseTrans) FBaseTrans = dynamic_cast<TNetBaseTrans*>(NetBase());
    return FBaseTrans;
}

void TNetXiTrans::ProduireCommandeArticle(int32_t AGenre, uint32_t ANumero) {
    TNetBaseTrans* base = BaseTrans();
    if (!base || !base->GetCommandesActives() || !base->ProduireCommandes() || !base->GetJournalActif()) return;
    // Serialised at once and dropped here: its article borrows the table's container.
    TCommandeModificationArticle commande(this, ANumero, AGenre, true);
    base->AjouterCommande(&commande, false);
}

void TNetXiTrans::AvantOperation(int32_t AGenre, uint32_t ANumero, const void* ARecord) {
    TPublisherBaseXi* publisher = BaseXi() ? BaseXi()->Publisher() : nullptr;
    if (publisher && Table()) {
        static constexpr TypeOperationTable operations[] = {cNotifAvantCreation, cNotifAvantModification,
                                                            cNotifAvantSuppression};
        if (AGenre >= 0 && AGenre <= 2)
            publisher->NotifierTable(Table(), operations[AGenre], const_cast<void*>(ARecord), AGenre ? ANumero : 0);
    }
    TNetXi::AvantOperation(AGenre, ANumero, ARecord);
}

void TNetXiTrans::ApresOperation(int32_t AGenre, uint32_t ANumero) {
    TNetXi::ApresOperation(AGenre, ANumero);
    TPublisherBaseXi* publisher = BaseXi() ? BaseXi()->Publisher() : nullptr;
    if (publisher && Table()) {
        static constexpr TypeOperationTable operations[] = {cNotifApresCreation, cNotifApresModification,
                                                            cNotifApresSuppression};
        if (AGenre >= 0 && AGenre <= 2)
            publisher->NotifierTable(Table(), operations[AGenre], nullptr, AGenre == 2 ? 0 : ANumero);
    }
}
