#include "exchange/importdb/GestionnaireIndicesExternes.h"

TLX_CLASS_IMPL(TGestionnaireIndicesExternes)

TGestionnaireIndicesExternes::TGestionnaireIndicesExternes()
    : FIndicesExternesARecycler(std::make_unique<TArrayOfInteger>(0, 100)) {
    FIndicesExternesARecycler->SetDoublonsAutorises(false);
}

TGestionnaireIndicesExternes::~TGestionnaireIndicesExternes() = default;

int32_t TGestionnaireIndicesExternes::NouvelIndice() {
    TArrayOfInteger& libres = *FIndicesExternesARecycler;
    if (libres.GetNombreElements() > 0) {
        const int32_t indice = libres.GetElement(0);
        libres.Supprimer(0);
        return indice;
    }
    return ++FPlusGrandIndiceExterneAttribue;
}

bool TGestionnaireIndicesExternes::LibererIndiceExterne(int32_t AIndice) {
    if (AIndice < 0 || AIndice > FPlusGrandIndiceExterneAttribue) return false;
    TArrayOfInteger& libres = *FIndicesExternesARecycler;
    if (AIndice == FPlusGrandIndiceExterneAttribue) {
        --FPlusGrandIndiceExterneAttribue;
        // The top of the range never holds freed indices.
        for (int32_t n = libres.GetNombreElements();
             n > 0 && libres.GetElement(n - 1) == FPlusGrandIndiceExterneAttribue; --n) {
            libres.Supprimer(n - 1);
            --FPlusGrandIndiceExterneAttribue;
        }
        return true;
    }
    const int32_t avant = libres.GetNombreElements();
    libres.Ajouter(AIndice);
    return libres.GetNombreElements() > avant;
}

bool TGestionnaireIndicesExternes::IndiceExterneParmiLibres(int32_t AIndiceExterne,
                                                            int32_t& AIndiceInterne) const {
    const TArrayOfInteger& libres = *FIndicesExternesARecycler;
    int32_t dessous = 0; // freed indices below AIndiceExterne
    if (libres.Chercher(AIndiceExterne, libres.ModeComparaison(), libres.ParamComparaison(), dessous, 0,
                        true))
        return false;
    AIndiceInterne = AIndiceExterne - dessous;
    return true;
}

bool TGestionnaireIndicesExternes::IndiceInterneEnIndiceExterne(int32_t AIndiceInterne,
                                                                int32_t& AIndiceExterne) const {
    if (AIndiceInterne < 0) return false;
    const TArrayOfInteger& libres = *FIndicesExternesARecycler;
    const int32_t nombreLibres = libres.GetNombreElements();
    int32_t candidat = AIndiceInterne;
    int32_t position = 0;
    while (candidat <= FPlusGrandIndiceExterneAttribue) {
        int32_t trouve = 0;
        const bool libre =
            position < nombreLibres && libres.Chercher(candidat, libres.ModeComparaison(),
                                                       libres.ParamComparaison(), trouve, position, true);
        if (position >= nombreLibres) trouve = nombreLibres;
        if (libre) {
            // Past the run of consecutive freed indices.
            position = trouve;
            do {
                ++position;
                ++candidat;
            } while (position < nombreLibres && libres.GetElement(position) == candidat);
            continue;
        }
        if (candidat - trouve == AIndiceInterne) {
            AIndiceExterne = candidat;
            return true;
        }
        candidat = AIndiceInterne + trouve;
        position = trouve;
    }
    return false;
}

void TGestionnaireIndicesExternes::Vider() {
    FIndicesExternesARecycler->Vider();
    FPlusGrandIndiceExterneAttribue = -1;
}

void TGestionnaireIndicesExternes::Assign(const TGestionnaireIndicesExternes& AGestionnaire) {
    if (&AGestionnaire == this) return;
    FPlusGrandIndiceExterneAttribue = AGestionnaire.FPlusGrandIndiceExterneAttribue;
    FIndicesExternesARecycler->Assign(AGestionnaire.FIndicesExternesARecycler.get());
}

void TGestionnaireIndicesExternes::Compacter() {
    FIndicesExternesARecycler->Compacter();
}
