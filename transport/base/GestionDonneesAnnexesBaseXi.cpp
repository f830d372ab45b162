#include "transport/base/GestionDonneesAnnexesBaseXi.h"

#include "data/xi/BaseXi.h"
#include "data/xi/TransactionBase.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/text/ChainesRessources.h"
#include "storage/ContexteSerialisationNetBase.h"

TLX_CLASS_IMPL(TGestionDonneesAnnexesBaseXi)

TLX_RESOURCESTRING(GestionDonneesAnnexesBaseXi, RS_DonneesAnnexesInconnues,
                   u"Le serveur a reçu des données dans un format inconnu")

namespace {

// "SIMULATION", one byte per character.
const TBytes& OctetsSimulationAnnexes() {
    static const TBytes octets{'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
    return octets;
}

struct TDeclarationGestionDonneesAnnexes {
    TDeclarationGestionDonneesAnnexes() { TGestionDonneesAnnexesBaseXi::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationGestionDonneesAnnexes;

} // namespace

TGestionDonneesAnnexesBaseXi::TGestionDonneesAnnexesBaseXi(TBaseXi* ABaseXi)
    : TObjetSerialisable(true), FBaseXi(ABaseXi) {}

void TGestionDonneesAnnexesBaseXi::GetDonneesAnnexes(TBytes& AOctets) {
    IBaseTrans* transactions = FBaseXi ? FBaseXi->GestionnaireTransactions() : nullptr;
    if (transactions && transactions->EstEnSimulation())
        AOctets = OctetsSimulationAnnexes();
    else
        AOctets.clear();
}

void TGestionDonneesAnnexesBaseXi::SetDonneesAnnexes(const TBytes& AOctets, ComPtr<IInterface>& AJeton) {
    AJeton = nullptr;
    const bool simulation = AOctets == OctetsSimulationAnnexes();
    if (!simulation && !AOctets.empty()) throw Exception(LoadResString(RS_DonneesAnnexesInconnues));
    if (!FBaseXi || !FBaseXi->GestionnaireTransactions()) return;
    ComPtr<ITransactionBase> transaction;
    FBaseXi->DebuterTransaction(simulation, transaction);
    AJeton = transaction;
}

void TGestionDonneesAnnexesBaseXi::FinInvocation(IInterface* AJeton, bool AReussite) {
    ComPtr<ITransactionBase> transaction = Supports<ITransactionBase>(AJeton);
    if (!transaction) return;
    if (AReussite && !transaction->EstSimulation())
        transaction->Valider();
    else
        transaction->Annuler();
}

void TGestionDonneesAnnexesBaseXi::Serialiser(IFormatter*, TypeClasseFormatSerialisation) {}

void TGestionDonneesAnnexesBaseXi::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    ComPtr<IContexteSerialisation> contexte = AFormateur->GetContexte();
    if (!contexte) throw EReadError(rtl_messages::SReadError);
    FBaseXi = dynamic_cast<TBaseXi*>(contexte->GetObjet(TContexteSerialisationNetBase::SNomBaseXi));
}
