#pragma once
// The events of the web space's agenda; deleting one deletes the people it is shown to and its
// document links (the documents stay).

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetEvenement : public TServiceBrivel, public virtual IServiceInternetEvenement {
    TLX_CLASS(TServiceInternetEvenement, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetEvenement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetEvenement& AInternetEvenement, uint32_t& ANumeroCree) override;
    void Creer(const String& ATitre, const TDateTime& ADateDeDebut, const TDateTime& ADateDeFin,
               const TDateTime& AHeureDeDebut, const TDateTime& AHeureDeFin, bool ASansHoraire, TColor ACouleur,
               const String& ACommentaire, const TypeListeInternetPublics& AListePublics, bool APublie,
               TypeGenreInternetEvenement AGenre, uint32_t AIdentTlxSession, TypeGenreIndividu AGenreIndividu,
               uint32_t ANumeroIndividu, bool AVerrouille, uint32_t& ANumeroCree) override;
    void ModifierTitre(uint32_t ANumeroInternetEvenement, const String& ATitre) override;
    void ModifierDateDeDebut(uint32_t ANumeroInternetEvenement, const TDateTime& ADateDeDebut) override;
    void ModifierDateDeFin(uint32_t ANumeroInternetEvenement, const TDateTime& ADateDeFin) override;
    void ModifierHeureDeDebut(uint32_t ANumeroInternetEvenement, const TDateTime& AHeureDeDebut) override;
    void ModifierHeureDeFin(uint32_t ANumeroInternetEvenement, const TDateTime& AHeureDeFin) override;
    void ModifierSansHoraire(uint32_t ANumeroInternetEvenement, bool ASansHoraire) override;
    void ModifierCouleur(uint32_t ANumeroInternetEvenement, TColor ACouleur) override;
    void ModifierCommentaire(uint32_t ANumeroInternetEvenement, const String& ACommentaire) override;
    void ModifierListePublics(uint32_t ANumeroInternetEvenement, const TypeListeInternetPublics& AListePublics) override;
    void ModifierPublie(uint32_t ANumeroInternetEvenement, bool APublie) override;
    void ModifierIndividu(uint32_t ANumeroInternetEvenement, TypeGenreIndividu AGenreIndividu,
                          uint32_t ANumeroIndividu) override;
    void ModifierVerrouille(uint32_t ANumeroInternetEvenement, bool AVerrouille) override;
    void Supprimer(uint32_t ANumeroInternetEvenement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInternetEvenements,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void Changer(uint32_t ANumero, F&& AChangement);
};
