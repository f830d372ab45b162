#include "transport/orders/ComportementsCS.h"

#include "foundation/objects/ConversionObjet.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/text/ChainesRessources.h"
#include "transport/orders/OrdreReseau.h"

TLX_CLASS_IMPL(TComportementCS)
TLX_CLASS_IMPL(TComportementLocal)
TLX_CLASS_IMPL(TComportementSynchrone)
TLX_CLASS_IMPL(TComportementAsynchrone)

TLX_RESOURCESTRING(ComportementsCS, RS_PasUnOrdreReseau, u"L'objet de classe %s n'est pas un TOrdreReseau")
TLX_RESOURCESTRING(ComportementsCS, RS_ComportementNonImplemente,
                   u"Le comportement client serveur %s n'est pas implémenté par la classe")
TLX_RESOURCESTRING(ComportementsCS, RS_ComportementObsolete,
                   u"Le traitement des ordres réseau par l'ordre lui-même est obsolète")

namespace {

void ErreurPasUnOrdre(TObject* AObjet, ComPtr<IResultat>& AResultat) {
    AResultat = new TErreur(Format(LoadResString(RS_PasUnOrdreReseau), AObjet ? AObjet->ClassName() : String(u"nil")));
}

// Hands the order to the interlocutor's interface I of the behaviour Self.
template <class I>
void ExecuterParInterlocuteur(TClasseComportementCS Self, TObject* AOrdre, IInterlocuteur* AInterlocuteur,
                              int32_t AArgument, ComPtr<IResultat>& AResultat,
                              void (I::*AEnvoi)(TOrdreReseau*, int32_t, ComPtr<IResultat>&)) {
    AResultat = nullptr;
    if (!AInterlocuteur) return;
    auto* ordre = ConversionObjet<TOrdreReseau>(AOrdre);
    if (!ordre) return ErreurPasUnOrdre(AOrdre, AResultat);
    if (ComPtr<I> envoi = Supports<I>(AInterlocuteur)) return (envoi.get()->*AEnvoi)(ordre, AArgument, AResultat);
    if (SupportsObjet<I>(ordre))
        AResultat = new TErreur(LoadResString(RS_ComportementObsolete));
    else
        AResultat = new TErreur(Format(LoadResString(RS_ComportementNonImplemente), Self->ClassName()));
}

} // namespace

void TComportementCS::Executer(TClasseComportementCS, TObject*, IInterlocuteur*, int32_t, ComPtr<IResultat>&) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

void TComportementLocal::Executer(TClasseComportementCS, TObject* AOrdre, IInterlocuteur*, int32_t,
                                  ComPtr<IResultat>& AResultat) {
    if (auto* ordre = ConversionObjet<TOrdreReseau>(AOrdre))
        ordre->ExecuterLocalement(AResultat);
    else
        ErreurPasUnOrdre(AOrdre, AResultat);
}

void TComportementSynchrone::Executer(TClasseComportementCS Self, TObject* AOrdre, IInterlocuteur* AInterlocuteur,
                                      int32_t AArgument, ComPtr<IResultat>& AResultat) {
    ExecuterParInterlocuteur(Self, AOrdre, AInterlocuteur, AArgument, AResultat,
                             &IComportementSynchrone::EnvoyerOrdreSynchrone);
}

void TComportementAsynchrone::Executer(TClasseComportementCS Self, TObject* AOrdre, IInterlocuteur* AInterlocuteur,
                                       int32_t AArgument, ComPtr<IResultat>& AResultat) {
    ExecuterParInterlocuteur(Self, AOrdre, AInterlocuteur, AArgument, AResultat,
                             &IComportementAsynchrone::EnvoyerOrdreAsynchrone);
}
