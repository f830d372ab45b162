#pragma once
// The ranges of session places on which a class council cannot meet, kept in ascending end
// place per council. Adding a range merges it with those it meets or touches; removing one
// splits those it crosses.

#include "declarations/assessment/ServiceIndisponibiliteConseil.h"
#include "services/ServiceBrivel.h"
#include "services/councils/PlagesIndisponibles.h"

class TServiceIndisponibiliteConseil : public TServiceBrivel, public virtual IServiceIndisponibiliteConseil {
    TLX_CLASS(TServiceIndisponibiliteConseil, TServiceBrivel)
    TLX_INTERFACES(IServiceIndisponibiliteConseil)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeIndisponibiliteConseil& AIndisponibiliteConseil, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
               uint32_t& ANumeroCree) override;
    void ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil, uint32_t APlaceDebut,
                        uint32_t APlaceFin) override;
    ComPtr<IResultat> ModifierPlacesTableau(std::span<const uint32_t> ATableauIndisponibilitesConseil,
                                            uint32_t APlaceDebut, uint32_t APlaceFin,
                                            TypeOptionOperationTableau AOption) override;
    void EnleverAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AEffaceDebut,
                          uint32_t AEffaceFin) override;
    void AjouterAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut, uint32_t AAjoutFin) override;
    void Supprimer(uint32_t ANumeroIndisponibiliteConseil) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauIndisponibilitesConseil,
                                       TypeOptionOperationTableau AOption) override;

private:
    TPlagesIndisponibles PlagesDuConseil(uint32_t AConseil);
};
