#include "server/transfers/CommandesTransfertFlux.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "transport/CommunicationIp.h"
#include "transport/CompressionZlib.h"
#include "transport/PreparationTrames.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <typeinfo>
#include <utility>

TLX_CLASS_IMPL(TCommandeDemanderInfosFlux)
TLX_CLASS_IMPL(TCommandeDemanderFlux)
TLX_CLASS_IMPL(TCommandeEnvoyerInfosFlux)
TLX_CLASS_IMPL(TCommandeEnvoyerFlux)
TLX_CLASS_IMPL(TCommandeSignalerTransfertFluxTermine)

namespace {

struct TDeclarationCommandesTransfertFlux {
    TDeclarationCommandesTransfertFlux() {
        TCommandeDemanderInfosFlux::ClassInfo.DeclarerMetaInfoClasse();
        TCommandeDemanderFlux::ClassInfo.DeclarerMetaInfoClasse();
        TCommandeEnvoyerInfosFlux::ClassInfo.DeclarerMetaInfoClasse();
        TCommandeEnvoyerFlux::ClassInfo.DeclarerMetaInfoClasse();
        // A piece is written while its frame's digest is checked beside (the reception waits
        // for the check before it is exploited).
        DeclarerVerificationDifferee(TCommandeEnvoyerFlux::ClassInfo.ClassName());
        TCommandeSignalerTransfertFluxTermine::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationCommandesTransfertFlux;

// A stream's information read from a peer's bytes: none, or a TInfosFlux (anything else is a
// read error).
std::unique_ptr<TInfosFlux> LireInfosFlux(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    std::unique_ptr<TObject> objet(AFormateur->ReadObject(AFormat));
    if (!objet) return nullptr;
    auto* infos = dynamic_cast<TInfosFlux*>(objet.get());
    if (!infos) throw EReadError(rtl_messages::SReadError);
    objet.release();
    return std::unique_ptr<TInfosFlux>(infos);
}

// The buffer of the last piece read on this thread, lent to the next: a piece of the same size
// is read into it without the MiB being allocated and zero-filled again.
TBytes& MorceauLibreTransfertFlux() {
    thread_local TBytes morceau;
    return morceau;
}

// The connection the order came on.
int32_t ClientDe(const TOrdreReseau& AOrdre) {
    return int32_t(AOrdre.DonneesConnexion);
}

} // namespace

ComPtr<IGestionnaireTransfertFluxServeur> GestionnaireTransfertFlux() {
    ComPtr<IGestionnaireTransfertFluxServeur> gestionnaire = ExtensionDe<IGestionnaireTransfertFluxServeur>();
    if (!gestionnaire) throw Exception(u"Erreur interne : Pas de gestionnaire de transfert de flux");
    return gestionnaire;
}

// TCommandeDemanderInfosFlux ----------------------------------------------------------------------

TCommandeDemanderInfosFlux::TCommandeDemanderInfosFlux(bool AvecComptageReferences)
    : TCommandeReseau(AvecComptageReferences) {}

TCommandeDemanderInfosFlux::TCommandeDemanderInfosFlux(IInterlocuteur* AInterlocuteur,
                                                       std::unique_ptr<TInfosFlux> AInfos)
    : TCommandeReseau(AInterlocuteur), FInfosFlux(std::move(AInfos)) {}

TCommandeDemanderInfosFlux::~TCommandeDemanderInfosFlux() {
    if (FVivant) *FVivant = nullptr;
}

void TCommandeDemanderInfosFlux::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<IGestionnaireTransfertFluxServeur> gestionnaire = GestionnaireTransfertFlux();
    if (!FFinReponse) {
        FIdentTransfert =
            int32_t(gestionnaire->DemanderInfosFlux(ClientDe(*this), std::move(FInfosFlux), FInfosFluxProduit, FTaille));
        return;
    }
    // The manager answers from this call, or later from the main thread's loop; only a later
    // answer goes to the endpoint, which holds the order meanwhile.
    if (!FVivant) FVivant = std::make_shared<TCommandeDemanderInfosFlux*>(this);
    FDansTraiter = true;
    FEnAttente = true;
    FErreur = nullptr;
    try {
        gestionnaire->DemanderInfosFluxDiffere(
            ClientDe(*this), std::move(FInfosFlux),
            [vivant = std::weak_ptr<TCommandeDemanderInfosFlux*>(FVivant)](uint32_t AIdent, int64_t ATaille,
                                                                            TInfosFlux* AProduit,
                                                                            std::exception_ptr AErreur) {
                const std::shared_ptr<TCommandeDemanderInfosFlux*> v = vivant.lock();
                TCommandeDemanderInfosFlux* ordre = v ? *v : nullptr;
                if (!ordre) return;
                ordre->FEnAttente = false;
                if (!AErreur) {
                    ordre->FIdentTransfert = int32_t(AIdent);
                    ordre->FTaille = ATaille;
                    ordre->FInfosFluxProduit = AProduit;
                }
                if (ordre->FDansTraiter) {
                    ordre->FErreur = AErreur;
                    return;
                }
                // The endpoint may free the order as it answers.
                const TFinReponse fin = ordre->FFinReponse;
                fin(AErreur);
            });
    } catch (...) {
        FDansTraiter = FEnAttente = false;
        throw;
    }
    FDansTraiter = false;
    if (FErreur) std::rethrow_exception(std::exchange(FErreur, nullptr));
}

void TCommandeDemanderInfosFlux::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteObject(FInfosFlux.get(), AFormat);
}

void TCommandeDemanderInfosFlux::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    FInfosFlux = LireInfosFlux(AFormateur, AFormat);
}

void TCommandeDemanderInfosFlux::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserReponse(AFormateur, AFormat);
    AFormateur->WriteInteger(FIdentTransfert);
    AFormateur->WriteInt64(FTaille);
    AFormateur->WriteObject(FInfosFluxProduit, AFormat);
}

void TCommandeDemanderInfosFlux::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserReponse(AFormateur, AFormat);
    AFormateur->ReadInteger(FIdentTransfert);
    AFormateur->ReadInt64(FTaille);
    FInfosFluxProduitLu = LireInfosFlux(AFormateur, AFormat);
    FInfosFluxProduit = FInfosFluxProduitLu.get();
}

// TCommandeDemanderFlux ---------------------------------------------------------------------------

TCommandeDemanderFlux::TCommandeDemanderFlux(IInterlocuteur* AInterlocuteur, int32_t AIdentTransfert,
                                             int32_t APosition, int32_t ATaille)
    : TCommandeReseau(AInterlocuteur), FIdentTransfert(AIdentTransfert), FPosition(APosition), FTaille(ATaille) {}

void TCommandeDemanderFlux::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<IGestionnaireTransfertFluxServeur> gestionnaire = GestionnaireTransfertFlux();
    // Bounded before anything is allocated.
    VerifierTailleMorceauFlux(FTaille);
    if (FTaille == 0) {
        // An empty piece has no buffer to read into or to clear: the transfer and the position
        // are checked all the same, with a byte that is never written.
        uint8_t aucun = 0;
        gestionnaire->LireFlux(ClientDe(*this), uint32_t(FIdentTransfert), uint32_t(FPosition), &aucun, 0);
        FDonnees.clear();
        FLus = 0;
        return;
    }
    if (FDonnees.empty()) FDonnees.swap(MorceauLibreTransfertFlux());
    FDonnees.resize(size_t(FTaille));
    const int32_t lus = gestionnaire->LireFlux(ClientDe(*this), uint32_t(FIdentTransfert), uint32_t(FPosition),
                                               FDonnees.data(), FTaille);
    // Past the stream's end the piece reads as zeros, never as the bytes of an earlier piece.
    const size_t pleins = size_t(std::clamp(lus, 0, FTaille));
    std::memset(FDonnees.data() + pleins, 0, FDonnees.size() - pleins);
    FLus = int32_t(pleins);
}

std::unique_ptr<TOrdreReseau> TCommandeDemanderFlux::OrdreSuivant() const {
    if (FTaille < int32_t(TailleMinTramePreparee) || FLus != FTaille || int64_t(FPosition) + FTaille > INT32_MAX)
        return nullptr;
    return std::make_unique<TCommandeDemanderFlux>(Interlocuteur().get(), FIdentTransfert, FPosition + FTaille, FTaille);
}

bool TCommandeDemanderFlux::MemeReponseQue(const TOrdreReseau& AAnticipe) const {
    const auto* a = dynamic_cast<const TCommandeDemanderFlux*>(&AAnticipe);
    return a && a->ClassType() == ClassType() && a->DonneesConnexion == DonneesConnexion &&
           a->FIdentTransfert == FIdentTransfert && a->FPosition == FPosition && a->FTaille == FTaille &&
           a->FLus == FLus && a->FDonnees.size() == FDonnees.size() &&
           std::memcmp(a->FDonnees.data(), FDonnees.data(), FDonnees.size()) == 0;
}

bool TCommandeDemanderFlux::ReponseAnticipable() {
    if (FLus <= 0) return false;
    if (FLus < FTaille) {
        FTaille = FLus;
        FDonnees.resize(size_t(FLus));
    }
    return true;
}

TCommandeDemanderFlux::~TCommandeDemanderFlux() {
    TBytes& libre = MorceauLibreTransfertFlux();
    if (libre.capacity() == 0 && FDonnees.capacity() <= size_t(TailleMaxMorceauFlux)) libre.swap(FDonnees);
}

void TCommandeDemanderFlux::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteInteger(FIdentTransfert);
    AFormateur->WriteInteger(FPosition);
    AFormateur->WriteInteger(FTaille);
}

void TCommandeDemanderFlux::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    AFormateur->ReadInteger(FIdentTransfert);
    AFormateur->ReadInteger(FPosition);
    AFormateur->ReadInteger(FTaille);
}

void TCommandeDemanderFlux::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserReponse(AFormateur, AFormat);
    EcrireOctetsOrdre(AFormateur, FDonnees);
}

void TCommandeDemanderFlux::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserReponse(AFormateur, AFormat);
    // The receiving side too reads a piece into the buffer of the thread's last one: a
    // download's MiB is not taken from the system and faulted in again for every piece.
    if (FDonnees.capacity() == 0) FDonnees.swap(MorceauLibreTransfertFlux());
    LireOctetsOrdre(AFormateur, FDonnees);
}

// TCommandeEnvoyerInfosFlux -----------------------------------------------------------------------

TCommandeEnvoyerInfosFlux::TCommandeEnvoyerInfosFlux(bool AvecComptageReferences)
    : TCommandeReseau(AvecComptageReferences) {}

TCommandeEnvoyerInfosFlux::TCommandeEnvoyerInfosFlux(IInterlocuteur* AInterlocuteur,
                                                     std::unique_ptr<TInfosFlux> AInfos, int64_t ATaille)
    : TCommandeReseau(AInterlocuteur), FInfosFlux(std::move(AInfos)), FTaille(ATaille) {}

TCommandeEnvoyerInfosFlux::~TCommandeEnvoyerInfosFlux() = default;

void TCommandeEnvoyerInfosFlux::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<IGestionnaireTransfertFluxServeur> gestionnaire = GestionnaireTransfertFlux();
    FIdentTransfert = int32_t(gestionnaire->EnvoyerInfosFlux(ClientDe(*this), std::move(FInfosFlux), FTaille));
}

void TCommandeEnvoyerInfosFlux::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteObject(FInfosFlux.get(), AFormat);
    AFormateur->WriteInt64(FTaille);
}

void TCommandeEnvoyerInfosFlux::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    FInfosFlux = LireInfosFlux(AFormateur, AFormat);
    AFormateur->ReadInt64(FTaille);
}

void TCommandeEnvoyerInfosFlux::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserReponse(AFormateur, AFormat);
    AFormateur->WriteInteger(FIdentTransfert);
}

void TCommandeEnvoyerInfosFlux::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserReponse(AFormateur, AFormat);
    AFormateur->ReadInteger(FIdentTransfert);
}

// TCommandeEnvoyerFlux ----------------------------------------------------------------------------

TCommandeEnvoyerFlux::TCommandeEnvoyerFlux(IInterlocuteur* AInterlocuteur, int32_t AIdentTransfert, int32_t APosition,
                                           TBytes ADonnees)
    : TCommandeReseau(AInterlocuteur), FIdentTransfert(AIdentTransfert), FPosition(APosition),
      FDonnees(std::move(ADonnees)) {}

TCommandeEnvoyerFlux::TCommandeEnvoyerFlux(IInterlocuteur* AInterlocuteur, int32_t AIdentTransfert, const uint8_t* AFlux,
                                           int64_t ATaille, int32_t APosition)
    : TCommandeReseau(AInterlocuteur), FIdentTransfert(AIdentTransfert), FPosition(APosition), FFlux(AFlux),
      FTailleFlux(ATaille) {}

std::unique_ptr<TOrdreReseau> TCommandeEnvoyerFlux::OrdreSuivantEnvoye() const {
    const int64_t suivante = int64_t(FPosition) + TailleMaxMorceauFlux;
    if (!FFlux || suivante >= FTailleFlux || suivante > INT32_MAX) return nullptr;
    return std::make_unique<TCommandeEnvoyerFlux>(Interlocuteur().get(), FIdentTransfert, FFlux, FTailleFlux,
                                                  int32_t(suivante));
}

bool TCommandeEnvoyerFlux::MemesOctetsQue(const TOrdreReseau& APrepare) const {
    const auto* autre = dynamic_cast<const TCommandeEnvoyerFlux*>(&APrepare);
    return autre && typeid(*autre) == typeid(*this) && FFlux && autre->FFlux == FFlux &&
           autre->FTailleFlux == FTailleFlux && autre->FPosition == FPosition &&
           autre->FIdentTransfert == FIdentTransfert && autre->AvecReponse() == AvecReponse();
}

void TCommandeEnvoyerFlux::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    // The piece's buffer may stay with the reception (written to the base's new file on a
    // thread): this order then holds one it wrote before, for the next piece's bytes.
    // A large piece's frame may still be being checked: the reception waits for it.
    GestionnaireTransfertFlux()->EcrireFluxPris(ClientDe(*this), uint32_t(FIdentTransfert),
                                                uint32_t(FPosition), FDonnees, PrendreVerificationTrame());
}

void TCommandeEnvoyerFlux::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteInteger(FIdentTransfert);
    AFormateur->WriteInteger(FPosition);
    if (FFlux) {
        // Straight from the stream: as EcrireOctetsOrdre writes a piece, without a copy of it.
        const int64_t taille = std::clamp<int64_t>(FTailleFlux - FPosition, 0, TailleMaxMorceauFlux);
        AFormateur->WriteInteger(int32_t(taille));
        if (taille > 0) AFormateur->WriteBuffer(FFlux + FPosition, int32_t(taille));
    } else {
        EcrireOctetsOrdre(AFormateur, FDonnees);
    }
    // The piece's packet goes in stored blocks, as the server sends its pieces.
    MarquerDejaCompresse();
}

void TCommandeEnvoyerFlux::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    AFormateur->ReadInteger(FIdentTransfert);
    AFormateur->ReadInteger(FPosition);
    // Into the buffer of the thread's last piece: an upload's MiB is not taken from the system
    // and faulted in again for every piece.
    if (FDonnees.capacity() == 0) FDonnees.swap(MorceauLibreTransfertFlux());
    LireOctetsOrdre(AFormateur, FDonnees);
}

TCommandeEnvoyerFlux::~TCommandeEnvoyerFlux() {
    TBytes& libre = MorceauLibreTransfertFlux();
    if (libre.capacity() == 0 && FDonnees.capacity() <= size_t(TailleMaxMorceauFlux)) libre.swap(FDonnees);
}

// TCommandeSignalerTransfertFluxTermine -----------------------------------------------------------

TCommandeSignalerTransfertFluxTermine::TCommandeSignalerTransfertFluxTermine(IInterlocuteur* AInterlocuteur,
                                                                             int32_t AIdentTransfert, bool AComplet)
    : TCommandeReseau(AInterlocuteur), FIdentTransfert(AIdentTransfert), FComplet(AComplet) {}

void TCommandeSignalerTransfertFluxTermine::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    GestionnaireTransfertFlux()->TerminerTransfert(ClientDe(*this), uint32_t(FIdentTransfert), true);
}

void TCommandeSignalerTransfertFluxTermine::SerialiserRequete(IFormatter* AFormateur,
                                                              TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteInteger(FIdentTransfert);
    AFormateur->WriteBool(FComplet);
}

void TCommandeSignalerTransfertFluxTermine::DeserialiserRequete(IFormatter* AFormateur,
                                                                TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    AFormateur->ReadInteger(FIdentTransfert);
    AFormateur->ReadBool(FComplet);
}
