#pragma once
// What the settings blocks of a school base share: the distribution country and the defaults
// that depend on it, the grid of a new base, the packing of sets into the numbers that a
// settings change carries, and the base class of the blocks with its setter helpers.
//
// The setter sequence of every block (see data/xi/ParametresBase.h):
//
//     void TParametresGrille::SetPlacesParSequence(uint32_t AValeur) {
//         if (!Changer(F.PlacesParSequence, AValeur)) return;   // equal: nothing at all
//         Recalculer();                                         // derived values
//         Publier(opPlacesParSequence, {ParametreCardinal(AValeur)});
//     }
//
// Changer backs the block up (AvantModification) before it stores; Publier journals the change
// unless the base does not record changes. A change received from another copy comes back
// through AppliquerModification, which calls the same setter.

#include "foundation/product/PaysDistribution.h"
#include "data/settings/TypesCalculateur.h"
#include "data/settings/TypesGrille.h"
#include "data/valuetypes/Duree.h"
#include "data/xi/ParametresBase.h"

#include <initializer_list>
#include <vector>

// The one distribution country of the program: this system is built for the Netherlands.
TypePaysDistribution GetPaysDistribution();
// Its two-letter code ("fr", "it", "be", "ch", "ne", "al", "en", "ar"); the value is masked to
// its low seven bits, and one outside the enumeration gives "".
String CodePaysDistribution();
String CodePaysDistribution(TypePaysDistribution APays);

struct TypeOptionsSecondairesEtalementCours {
    int32_t Regroupement = 0;
    int32_t JourneeLibre = 0;
    bool EtatCoche = false;
};

// The defaults of a new base that depend on the country.
struct TypeParametresSelonPays {
    uint32_t PlacesParSequenceDef;
    uint32_t SequencesParJourDef;
    bool RegrouperAutourDemiPensionDef;
    bool CompterTrousAutourDPProfDef;
    bool CompterTrousAutourDPClasseDef;
    bool EtalerCoursSurSemaineDef;
    TypeOptions OptionsCalculDef;
    int32_t TailleNumeroNationalEleve;
    TypeDuree QuotiteProfesseurParDefautDef;
    int32_t NombreSemainesParDefaut;
    TypeDemiJoursLibres JoursLibresDef;
    bool VerrouillageActifDef;
    int32_t NbSemainesT1;
    int32_t NbSemainesT2;
    int32_t NbSemainesS1;
    String IndicatifTelephoniqueDef;
    TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};
void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres);
void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres, TypePaysDistribution APays);

// The grid of a new base.
struct TypeParametresGrilleNouvelleBase {
    TypeJoursOuvres JoursOuvres{};
    uint32_t PremierJourSemaine = 0; // 1 = Sunday .. 7 = Saturday
    uint32_t PlacesParSequence = 0;
    uint32_t SequencesParJour = 0;
    TypeDuree DureeSequence;

    // The country's sequences and places, sequences of one hour, weeks from Monday, grid days
    // 0 to 5 worked.
    void InitSelonPays();
};

// A set of up to 256 members (member m is bit m mod 8 of byte m div 8) as exactly 32 bytes,
// and back from the first 32 bytes (missing bytes are 0).
using TypeEnsemble256 = TSet<uint8_t, 0, 255>;
void Ensemble256EnOctets(const TypeEnsemble256& AEnsemble, TBytes& AOctets);
void OctetsEnEnsemble256(const TBytes& AOctets, TypeEnsemble256& AEnsemble);

// The mask of a set type: the bits of its members' ordinals (all bits when the type's
// description cannot be read).
uint32_t MasqueEnsemble(const TTypeInfo* ATypeEnsemble);
// Sets travel packed into a Cardinal, bit n for the member of ordinal n, masked.
template <class S>
class TMethodesSetOf {
public:
    TMethodesSetOf() = delete;
    static uint32_t EnsembleEnCardinal(const S& AEnsemble) { return Empaqueter(AEnsemble.Data(), S::Size); }
    static S CardinalEnEnsemble(uint32_t AValeur) {
        S ensemble;
        Depaqueter(AValeur, ensemble.Data(), S::Size);
        return ensemble;
    }
    static bool CheckValue(uint32_t AValeur) { return (AValeur & ~Masque()) == 0; }

private:
    static uint32_t Masque() {
        static const uint32_t masque = MasqueEnsemble(TypeInfo<S>());
        return masque;
    }
    static uint32_t Empaqueter(const uint8_t* AOctets, size_t ATaille);
    static void Depaqueter(uint32_t AValeur, uint8_t* AOctets, size_t ATaille);
};

namespace parametres_detail {
uint32_t Empaqueter(const uint8_t* AOctets, size_t ATaille, uint32_t AMasque);
void Depaqueter(uint32_t AValeur, uint8_t* AOctets, size_t ATaille, uint32_t AMasque);
} // namespace parametres_detail

template <class S>
uint32_t TMethodesSetOf<S>::Empaqueter(const uint8_t* AOctets, size_t ATaille) {
    return parametres_detail::Empaqueter(AOctets, ATaille, Masque());
}
template <class S>
void TMethodesSetOf<S>::Depaqueter(uint32_t AValeur, uint8_t* AOctets, size_t ATaille) {
    parametres_detail::Depaqueter(AValeur, AOctets, ATaille, Masque());
}

// The base of the blocks of a school base: its tag, the comparison of two copies and the
// helpers of the setter sequence.
class TParametresBrv : public TParametresBase {
    TLX_CLASS(TParametresBrv, TParametresBase)
public:
    // The tag a published change names the block by ("GRL"...).
    virtual String Etiquette() const = 0;
    // Whether the other block (of the same class) holds the same values.
    virtual bool MemesValeurs(const TParametresBrv& AAutre) const = 0;
    // Every setting back to its default (InitialiserValeurs).
    void Initialiser() { InitialiserValeurs(); }

protected:
    using TListeParametres = std::initializer_list<ComPtr<ICustomParametre>>;

    // When AValeur differs from AChamp: backs the block up, stores and answers True.
    template <class T>
    bool Changer(T& AChamp, const T& AValeur) {
        if (AChamp == AValeur) return false;
        AvantModification();
        AChamp = AValeur;
        return true;
    }
    // Changer, then the one value published under the empty key; whether it changed.
    bool ModifierBooleen(uint32_t AOperation, bool& AChamp, bool AValeur);
    bool ModifierCardinal(uint32_t AOperation, uint32_t& AChamp, uint32_t AValeur);
    bool ModifierInteger(uint32_t AOperation, int32_t& AChamp, int32_t AValeur);
    bool ModifierChaine(uint32_t AOperation, String& AChamp, const String& AValeur);
    bool ModifierDateTime(uint32_t AOperation, TDateTime& AChamp, TDateTime AValeur);
    // A duration travels as its real.
    bool ModifierDuree(uint32_t AOperation, TypeDuree& AChamp, TypeDuree AValeur);
    // Journals the change unless the base does not record changes.
    void Publier(uint32_t AOperation, TListeParametres AParametres);
    void Publier(uint32_t AOperation, const std::vector<ComPtr<ICustomParametre>>& AParametres);
    // Journals the change with the force flag, even while the base records no change.
    void PublierForce(uint32_t AOperation, const std::vector<ComPtr<ICustomParametre>>& AParametres) {
        EnregistrerModificationForcee(AOperation, std::span<const ComPtr<ICustomParametre>>(AParametres));
    }
    // Tells local subscribers after a change: "PARAMBASE", the class, "ApresModification",
    // then the parameter name.
    void NotifierApresModification(const String& ANomParametre, void* AValeur);
};
