#include "data/persistence/LectureEcritureCommandesModifications.h"

#include "data/persistence/CommandeModification.h"
#include "data/persistence/NetDonnee.h"
#include "data/persistence/NetFormatter.h"
#include "foundation/collections/ReserveParFil.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/ContexteSerialisation.h"

TLX_CLASS_IMPL(TLectureEcritureCommandesModifications)

namespace {
// What a memory stream takes at its first write, and keeps for the next stream once emptied.
constexpr int64_t TailleTravail = 0x2000;

// The bytes of the commands done with, kept by each thread for the next commands: an import
// journals thousands of changes, a few dozen per commit, each a few hundred bytes. Larger rooms
// are freed, so that what a thread keeps stays small.
using TReserveOctetsCommandes = TReserveParFil<TBytes, 128>;
constexpr size_t cOctetsCommandeGardes = 2048;

// Empties the work stream when the scope ends: the usual room stays for the next command, a
// larger one (a long command, commands read) is given back.
class TVidage {
public:
    explicit TVidage(TMemoryStream* AFlux) : FFlux(AFlux) {}
    ~TVidage() {
        if (FFlux->Capacity() > TailleTravail)
            FFlux->Clear();
        else
            FFlux->Vider();
    }
    TVidage(const TVidage&) = delete;
    TVidage& operator=(const TVidage&) = delete;

private:
    TMemoryStream* FFlux;
};
} // namespace

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(
    IListeNetFormatterClass* AClasses, IContexteSerialisation* AContexte)
    : FClasses(AClasses), FContexte(AContexte), FFlux(std::make_unique<TMemoryStream>()),
      FFormateur(std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, FFlux.get(), false)) {
    FNetFormateur = TNetFormatter::CreerSurFormatter(FClasses->GetClasseCourante(), FFormateur.get());
    FNetFormateur->SetContexte(FContexte.get());
}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications() = default;

TypeCommandeSerialisee
TLectureEcritureCommandesModifications::SerialiserCommande(TCommandeModification* ACommande) {
    TVidage vidage(FFlux.get());
    // The room of a usual command at once (the block the stream kept, or a spare of the thread):
    // its first values then go in place rather than through the stream's growth.
    FFlux->Reserver(TailleTravail);
    ComPtr<IResultat> resultat;
    FNetFormateur->EcrireCommande(ACommande, resultat);
    TypeCommandeSerialisee commande;
    TReserveOctetsCommandes::Prendre(commande.Flux);
    const auto* debut = static_cast<const uint8_t*>(FFlux->Memory());
    commande.Flux.assign(debut, debut + FFlux->Size());
    commande.Actions = ACommande->Actions();
    return commande;
}

void TLectureEcritureCommandesModifications::RendreCommandes(
    std::vector<TypeCommandeSerialisee>& ACommandes) noexcept {
    for (TypeCommandeSerialisee& commande : ACommandes) {
        TBytes& octets = commande.Flux;
        if (octets.capacity() == 0 || octets.capacity() > cOctetsCommandeGardes) continue;
        octets.clear();
        if (!TReserveOctetsCommandes::Rendre(octets)) break; // full: the rest free their own
    }
    ACommandes.clear();
}

void TLectureEcritureCommandesModifications::LireCommandes(const TBytes& AOctets) {
    TVidage vidage(FFlux.get());
    FFlux->Clear();
    if (AOctets.size() > size_t(INT32_MAX)) throw EReadError(rtl_messages::SReadError);
    if (!AOctets.empty()) FFlux->WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    FFlux->SetPosition(0);
    while (FNetFormateur->CommandeSuivante()) {
        const int64_t position = FFlux->Position();
        std::unique_ptr<TCommandeModification> commande;
        ComPtr<IResultat> resultat;
        FNetFormateur->LireCommande(commande, resultat);
        if (FFlux->Position() == position) break; // a format that reads nothing would never end
        if (!commande || !commande->NetDonnee()) continue;
        resultat = nullptr;
        commande->NetDonnee()->TraiterCommande(commande.get(), resultat);
    }
}
