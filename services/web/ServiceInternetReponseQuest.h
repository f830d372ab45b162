#pragma once
// The pupils' answers to news items, one per pupil and item, stored as sent (nothing is
// compared with the question they answer).

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetReponseQuest : public TServiceBrivel, public virtual IServiceInternetReponseQuest {
    TLX_CLASS(TServiceInternetReponseQuest, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetReponseQuest)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetReponseQuest& AInternetReponseQuest, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroEleve, const TDateTime& ADateReponse,
               const TypeDomaineHebdomadaire& AReponseEnumere, const String& ATexteReponse, bool AReponseSurInternet,
               uint32_t& ANumeroCree) override;
    void ModifierTexteReponse(uint32_t ANumeroInternetReponseQuest, const String& ATexteReponse) override;
    void ModifierReponseSurInternet(uint32_t ANumeroInternetReponseQuest, bool AReponseSurInternet) override;
    void ModifierReponseEnumere(uint32_t ANumeroInternetReponseQuest,
                                const TypeDomaineHebdomadaire& AReponseEnumere) override;
    void ModifierDateReponse(uint32_t ANumeroInternetReponseQuest, const TDateTime& ADateReponse) override;
    void Supprimer(uint32_t ANumeroInternetReponseQuest) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauReponses,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void Changer(uint32_t ANumero, F&& AChangement);
};
