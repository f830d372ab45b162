#pragma once
// The named time spans of the base: the grid sequences (a code with a start place and a length
// in places), the absence sequences (a code with start and end hours kept as typed and as times
// of day, and a kind) and the sequence displays (a name shown or not on screen and in print).

#include "declarations/courses/ServicesPlanification.h"
#include "declarations/studentlife/ServiceSequenceAbsence.h"
#include "services/ServiceBrivel.h"

class TServiceSequence : public TServiceBrivel, public virtual IServiceSequence {
    TLX_CLASS(TServiceSequence, TServiceBrivel)
    TLX_INTERFACES(IServiceSequence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSequencePlaces& ASequence, uint32_t& ANumeroCree) override;
    void Creer(const String& ACode, uint32_t APlaceDebut, uint32_t ADuree, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroSequence, TypeSequencePlaces& ASequence) override;
    void Supprimer(uint32_t ANumeroSequence) override;
};

class TServiceSequenceAbsence : public TServiceBrivel, public virtual IServiceSequenceAbsence {
    TLX_CLASS(TServiceSequenceAbsence, TServiceBrivel)
    TLX_INTERFACES(IServiceSequenceAbsence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSequenceAbsence& ASequenceAbsence, uint32_t& ANumeroCree) override;
    void Creer(const String& ACodeSeq, const String& AChaineHeureD, const String& AChaineHeureF,
               TypeGenreSequence AGenre, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroSequenceAbsence) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSequencesAbsence,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
};

class TServiceSequenceGrille : public TServiceBrivel, public virtual IServiceSequenceGrille {
    TLX_CLASS(TServiceSequenceGrille, TServiceBrivel)
    TLX_INTERFACES(IServiceSequenceGrille)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSequenceGrille& ASequenceGrille, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, bool AAffEcran, bool AAffImpression, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroSequenceGrille) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSequenceGrille,
                                       TypeOptionOperationTableau AOption) override;
};

// The time of day an hour text stands for: "8h30", "08h30" and "08:30" give 8:30, "0830" gives
// 0:30 (a four-character text takes a leading "0"). A text that gives no time, or of fewer than
// three characters, raises EConvertError ("''…'' n'est pas une date et heure valide").
TDateTime HeureDeChaineSequence(const String& AChaine);
