#include "engine/foundations/BaseMoteur.h"

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GenerationExtensions.h"
#include "platform/Processus.h"
#include "queries/schema/BaseXiBrv.h"

TBaseXiBrv* BaseXiMoteur() {
    return BaseXiMoteurDeNumero(int32_t(NumeroBaseCourante));
}

TBaseXiBrv* BaseXiMoteurDeNumero(int32_t ANumeroBase) {
    // The engine asks for the base at every step: the list of bases and the type of the last
    // base it gave are kept while the extensions and the bases stay as they were. The list is
    // asked each time, so a base of another number, or another base at the number, is seen.
    // Only the main thread finds extensions; it alone touches what is kept.
    if (!platform::EstThreadPrincipal()) return nullptr;
    static uint64_t generation = 0; // never a generation
    static IListeNetBases* liste = nullptr; // held by the locator while registered
    static TBaseXi* derniere = nullptr;
    static TBaseXiBrv* derniereBrv = nullptr;
    const uint64_t g = GenerationExtensions();
    if (g != generation) {
        liste = ExtensionDe<IListeNetBases>().get();
        derniere = nullptr;
        derniereBrv = nullptr;
        generation = g;
    }
    if (!liste) return nullptr;
    TBaseXi* base = liste->GetBaseXi(ANumeroBase);
    if (base != derniere) {
        derniere = base;
        derniereBrv = dynamic_cast<TBaseXiBrv*>(base);
    }
    return derniereBrv;
}
