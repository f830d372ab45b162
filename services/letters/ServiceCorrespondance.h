#pragma once
// The correspondences between an identifier of the marks product and the labels of a timetable
// resource (a subject, teacher, class or group).

#include "declarations/messaging/ServicesCourriers.h"
#include "services/ServiceBrivel.h"

class TServiceCorrespondance : public TServiceBrivel, public virtual IServiceCorrespondance {
    TLX_CLASS(TServiceCorrespondance, TServiceBrivel)
    TLX_INTERFACES(IServiceCorrespondance)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // A kind outside its enumeration: "Valeur hors limites", nothing made.
    void Creer(uint32_t AIdentVRT, const String& ALibelle1Tlx, const String& ALibelle2Tlx,
               TypeCorrespondanceRessourceTlx AGenre, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroCorrespondance) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCorrespondances,
                                       TypeOptionOperationTableau AOption) override;

    // The correspondences of a resource about to go (its kind and persistent identifier), deleted
    // through this service of AService's list; nobody called for none.
    static void SupprimerCorrespondancesDeLaRessource(const TServicesBase& AService, TXiCorrespondance* ATable,
                                                      TypeCorrespondanceRessourceTlx AGenre, uint32_t AIdent,
                                                      TypeOptionOperationTableau AOption);
};
