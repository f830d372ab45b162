#include "storage/UtilitairesSqueletteNetFichier.h"

#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <algorithm>
#include <cstring>

using namespace squelette_messages;
using namespace squelette_flux_messages;

namespace {

[[noreturn]] void EchecIntegriteFlux() {
    throw Exception(SIntegrite);
}

int64_t RestantFlux(TStream* AFlux) {
    return AFlux->Size() - AFlux->Position();
}

// Copies ATaille bytes of the source from ADebut into the formatter, raw.
void CopierOctetsFlux(TStream* ASource, int64_t ADebut, int64_t ATaille, IFormatter* ASortie) {
    if (ATaille <= 0) return;
    if (ADebut < 0 || ADebut + ATaille > ASource->Size()) throw EReadError(rtl_messages::SReadError);
    TBytes tampon(static_cast<size_t>(ATaille));
    ASource->SetPosition(ADebut);
    ASource->ReadBuffer(tampon.data(), int32_t(ATaille));
    ASortie->GetStream()->WriteBuffer(tampon.data(), int32_t(ATaille));
}

int32_t LireEntierFlux(IFormatter* AFormateur) {
    int32_t valeur = 0;
    if (AFormateur->ReadInteger(valeur) != 4) EchecIntegriteFlux();
    return valeur;
}

} // namespace

void TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette, TBytes& AOctets) {
    TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
    f.WriteInteger(1);
    f.WriteInteger(int32_t(ASquelette.TailleEmpreinte()));
    f.WriteInteger(ASquelette.GetNombreElements({GES_ParametresBase, GES_NetDonnee}));
    for (const auto& element : ASquelette.FElementsSquelette) {
        if (element->FGenre == GES_Commandes) continue;
        f.WriteString(element->FNom);
        f.WriteInteger(int32_t(element->FGenre));
        f.WriteInteger(element->NombreEmpreintes());
        for (const TypeInfosDonneesBrute& bloc : element->FInfosDonneesBrute)
            f.GetStream()->WriteBuffer(bloc.Empreinte.data(), int32_t(bloc.Empreinte.size()));
    }
    auto* flux = static_cast<TMemoryStream*>(f.GetStream());
    auto* p = static_cast<const uint8_t*>(flux->Memory());
    AOctets.assign(p, p + flux->Size());
}

void TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(IFormatter* AFormateur, int32_t& ATailleEmpreinte,
                                                             std::vector<TypeEmpreinteElementSquelette>& AEntrees) {
    AEntrees.clear();
    ATailleEmpreinte = 0;
    try {
        TStream* flux = AFormateur->GetStream();
        if (LireEntierFlux(AFormateur) != 1) return;
        const int32_t taille = LireEntierFlux(AFormateur);
        const int32_t nombre = LireEntierFlux(AFormateur);
        // An entry takes at least 12 bytes (an empty name, its kind and its count).
        if (taille <= 0 || taille > 64 || nombre < 0 || int64_t(nombre) * 12 > RestantFlux(flux)) return;
        std::vector<TypeEmpreinteElementSquelette> entrees;
        entrees.reserve(size_t(nombre));
        for (int32_t i = 0; i < nombre; ++i) {
            TypeEmpreinteElementSquelette entree;
            AFormateur->ReadString(entree.Nom);
            const int32_t genre = LireEntierFlux(AFormateur);
            if (genre < GES_EnteteNetFichier || genre > GES_Commandes) return;
            entree.Genre = TypeGenreElementSquelette(genre);
            const int32_t blocs = LireEntierFlux(AFormateur);
            if (blocs < 0 || int64_t(blocs) * taille > RestantFlux(flux)) return;
            entree.Empreintes.resize(size_t(blocs), TBytes(size_t(taille)));
            for (TBytes& empreinte : entree.Empreintes) flux->ReadBuffer(empreinte.data(), taille);
            entrees.push_back(std::move(entree));
        }
        ATailleEmpreinte = taille;
        AEntrees = std::move(entrees);
    } catch (const Exception&) {
        AEntrees.clear();
        ATailleEmpreinte = 0;
    }
}

bool TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(IFormatter* ASortie, TStream* AFichier, const TBytes& ATete,
                                                           const std::vector<String>& AExclus,
                                                           const std::vector<TypeEmpreinteElementSquelette>& AEntrees,
                                                           const TSqueletteNetFichier& ASquelette) {
    const auto& elements = ASquelette.FElementsSquelette;
    const int32_t nombreCommandes = ASquelette.GetNombreElements({GES_Commandes});
    if (int64_t(AEntrees.size()) != int64_t(elements.size()) - (nombreCommandes > 0 ? 1 : 0)) return false;
    const int64_t tailleFichier = AFichier->Size();
    int64_t positionCommandes = -1;
    bool queue = false;
    if (nombreCommandes == 0 && !elements.empty()) {
        const TElementSquelette& dernier = *elements.back();
        if (dernier.FDebut + dernier.FTaille < tailleFichier) {
            queue = true;
            positionCommandes = dernier.FDebut + dernier.FTaille;
        }
    }
    const int64_t position = AFichier->Position();
    ASortie->WriteInteger(int32_t(ATete.size()));
    if (!ATete.empty()) ASortie->GetStream()->WriteBuffer(ATete.data(), int32_t(ATete.size()));
    ASortie->WriteInteger(int32_t(elements.size() + (queue ? 1 : 0)));
    int64_t tailleAttendue = tailleFichier;
    size_t entree = 0;
    for (const auto& element : elements) {
        if (element->FGenre == GES_Commandes) {
            positionCommandes = element->FDebut;
            continue;
        }
        const TypeEmpreinteElementSquelette& pair = AEntrees[entree++];
        TypeStatutFluxElementSquelette statut;
        std::vector<int32_t> changes;
        if (element->FGenre == GES_NetDonnee &&
            std::find(AExclus.begin(), AExclus.end(), element->FNom) != AExclus.end()) {
            statut = SFES_FiltrerServeur;
        } else {
            if (pair.Nom != element->FNom || pair.Genre != element->FGenre) {
                AFichier->SetPosition(position);
                return false;
            }
            const size_t tailleEmpreinte = ASquelette.TailleEmpreinte();
            for (const TypeInfosDonneesBrute& bloc : element->FInfosDonneesBrute) {
                const size_t i = size_t(bloc.Ordre);
                const bool change = i >= pair.Empreintes.size() || pair.Empreintes[i].size() < tailleEmpreinte ||
                                    bloc.Empreinte.size() < tailleEmpreinte ||
                                    std::memcmp(pair.Empreintes[i].data(), bloc.Empreinte.data(), tailleEmpreinte) != 0;
                if (change) changes.push_back(bloc.Ordre);
            }
            statut = changes.empty()                                              ? SFES_CompletClient
                     : int64_t(changes.size()) == element->NombreEmpreintes() ? SFES_CompletServeur
                                                                              : SFES_PartielClient;
        }
        ASortie->WriteString(element->FNom);
        ASortie->WriteInteger(int32_t(statut));
        switch (statut) {
        case SFES_CompletClient:
            break;
        case SFES_PartielClient:
            ASortie->WriteInteger(element->NombreEmpreintes());
            ASortie->WriteInteger(int32_t(changes.size()));
            for (int32_t numero : changes) {
                const TypeInfosDonneesBrute& bloc = element->FInfosDonneesBrute[size_t(numero)];
                ASortie->WriteInteger(numero);
                ASortie->WriteInteger(int32_t(bloc.Taille));
                CopierOctetsFlux(AFichier, element->FDebut + bloc.Debut, bloc.Taille, ASortie);
            }
            break;
        case SFES_CompletServeur:
            ASortie->WriteInteger(int32_t(element->FTaille));
            CopierOctetsFlux(AFichier, element->FDebut, element->FTaille, ASortie);
            break;
        case SFES_FiltrerServeur:
            tailleAttendue -= element->FTaille;
            break;
        }
    }
    if (positionCommandes > 0) {
        ASortie->WriteString(SCommandes);
        ASortie->WriteInteger(int32_t(SFES_CompletServeur));
        ASortie->WriteInteger(int32_t(tailleFichier - positionCommandes));
        CopierOctetsFlux(AFichier, positionCommandes, tailleFichier - positionCommandes, ASortie);
    }
    ASortie->WriteInteger(int32_t(uint32_t(tailleAttendue)));
    // The whole file's digest is an option of the transfers that this program leaves off.
    ASortie->WriteBool(false);
    AFichier->SetPosition(position);
    return true;
}

void TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(const TBytes& AFluxMinimal, TStream* AAncien,
                                                              TBytes& AComplet, const TSqueletteNetFichier& ASquelette) {
    TBinaryFormatter f(TEncoding::UTF8(), true, new TPointerStream(AFluxMinimal.data(), int64_t(AFluxMinimal.size())),
                       true);
    TStream* flux = f.GetStream();
    TBinaryFormatter sortie(TEncoding::UTF8(), true, new TMemoryStream, true);
    auto lireOctets = [&](int32_t ATaille) {
        if (ATaille < 0 || ATaille > RestantFlux(flux)) EchecIntegriteFlux();
        TBytes octets(static_cast<size_t>(ATaille));
        if (ATaille) flux->ReadBuffer(octets.data(), ATaille);
        sortie.GetStream()->WriteBuffer(octets.data(), ATaille);
    };
    auto copierAncien = [&](int64_t ADebut, int64_t ATaille) {
        if (ADebut < 0 || ATaille < 0 || ADebut + ATaille > AAncien->Size()) EchecIntegriteFlux();
        CopierOctetsFlux(AAncien, ADebut, ATaille, &sortie);
    };
    const int64_t position = AAncien->Position();
    try {
        lireOctets(LireEntierFlux(&f));
        const int32_t nombre = LireEntierFlux(&f);
        if (nombre < 0 || int64_t(nombre) * 8 > RestantFlux(flux)) EchecIntegriteFlux();
        for (int32_t i = 0; i < nombre; ++i) {
            String nom;
            f.ReadString(nom);
            const int32_t statut = LireEntierFlux(&f);
            const TElementSquelette* element =
                i < ASquelette.GetNombreElements() ? ASquelette.GetElement(i) : nullptr;
            switch (statut) {
            case SFES_CompletClient:
                if (!element) EchecIntegriteFlux();
                copierAncien(element->FDebut, element->FTaille);
                break;
            case SFES_PartielClient: {
                if (!element) EchecIntegriteFlux();
                const int32_t total = LireEntierFlux(&f);
                const int32_t k = LireEntierFlux(&f);
                if (total < 0 || k < 0 || k > total) EchecIntegriteFlux();
                auto copierBlocs = [&](int32_t ADe, int32_t AA) {
                    for (int32_t b = ADe; b < AA; ++b) {
                        if (b >= element->NombreEmpreintes()) EchecIntegriteFlux();
                        const TypeInfosDonneesBrute& bloc = element->FInfosDonneesBrute[size_t(b)];
                        copierAncien(element->FDebut + bloc.Debut, bloc.Taille);
                    }
                };
                int32_t suivant = 0;
                for (int32_t j = 0; j < k; ++j) {
                    const int32_t numero = LireEntierFlux(&f);
                    if (numero < suivant || numero >= total) EchecIntegriteFlux();
                    copierBlocs(suivant, numero);
                    lireOctets(LireEntierFlux(&f));
                    suivant = numero + 1;
                }
                copierBlocs(suivant, total);
                break;
            }
            case SFES_CompletServeur:
                lireOctets(LireEntierFlux(&f));
                break;
            case SFES_FiltrerServeur:
                break;
            default:
                EchecIntegriteFlux();
            }
        }
        const uint32_t attendue = uint32_t(LireEntierFlux(&f));
        if (uint32_t(sortie.GetStream()->Size()) != attendue) EchecIntegriteFlux();
        bool avecMd5 = false;
        if (f.ReadBool(avecMd5) != 1) EchecIntegriteFlux();
        auto* resultat = static_cast<TMemoryStream*>(sortie.GetStream());
        auto* p = static_cast<const uint8_t*>(resultat->Memory());
        AComplet.assign(p, p + resultat->Size());
        if (avecMd5) {
            TypeEmpreinteMD5 lue{}, calculee{};
            if (RestantFlux(flux) < int64_t(sizeof lue.Valeur)) EchecIntegriteFlux();
            flux->ReadBuffer(lue.Valeur, int32_t(sizeof lue.Valeur));
            Md5DeOctets(AComplet, calculee);
            if (lue != calculee) EchecIntegriteFlux();
        }
    } catch (const EReadError&) {
        AAncien->SetPosition(position);
        EchecIntegriteFlux();
    } catch (...) {
        AAncien->SetPosition(position);
        throw;
    }
    AAncien->SetPosition(position);
}
