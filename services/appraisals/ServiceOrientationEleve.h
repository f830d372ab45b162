#pragma once
// Each pupil's successive orientation wishes, the council's opinions and decisions, ranked
// within their stage; a stage's wishes may be carried over onto another stage.

#include "declarations/orientation/ServicesOrientation.h"
#include "services/ServiceBrivel.h"

class TServiceOrientationEleve : public TServiceBrivel, public virtual IServiceOrientationEleve {
    TLX_CLASS(TServiceOrientationEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceOrientationEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeOrientationEleve& AOrientationEleve, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, TypeGenreOrientation AGenreOrientation, uint32_t AOrdre,
               TypeOrigineSaisieOrientation AOrigineSaisie, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroOrientationEleve, TypeOrientationEleve& AOrientationEleve) override;
    void ModifierZone(uint32_t ANumeroOrientationEleve, uint32_t ANumeroZone) override;
    // The n-th wish of stage AType1 (in rank order) is copied onto the wish of rank n of stage
    // AType2, made when missing; AType2's wishes of higher ranks stay as they are, and a stage
    // carried onto itself keeps its wishes. The result names the pupils that failed.
    ComPtr<IResultat> ReporterOrientationTableauElevesDeType1VersType2(std::span<const uint32_t> ATableauEleves,
                                                                      TypeGenreOrientation AType1,
                                                                      TypeGenreOrientation AType2,
                                                                      TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroOrientationEleve) override;

    // The wishes keep going without what they named (AChamp set to 0), each written by this
    // service's Modifier reached from AAppelant's list; nobody is called for none.
    static void Oublier(const TServicesBase& AAppelant, std::span<const uint32_t> AVoeux,
                        uint32_t TypeOrientationEleve::*AChamp);

private:
    static void VerifierValeurs(const TypeOrientationEleve& AOrientationEleve);
    void Reporter(uint32_t AEleve, TypeGenreOrientation AType1, TypeGenreOrientation AType2);
};
