#include "data/persistence/NetFormatter.h"

#include "data/persistence/CommandeModification.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Erreur.h"

#include <cstring>
#include <filesystem>
#include <system_error>

TLX_CLASS_IMPL(TNetFormatter)
TLX_CLASS_IMPL(TListeNetFormatterClass)

using namespace net_formatter_messages;

namespace {

std::unique_ptr<TNetFormatter> Construire(TClasseNetFormatter AClasse, TEncoding* AEncodage, TStream* AFlux) {
    if (!AClasse) return nullptr;
    TCustomFormatter* formateur = AClasse->Construire(AEncodage, true, AFlux, false);
    auto* net = dynamic_cast<TNetFormatter*>(formateur);
    if (!net) {
        delete formateur;
        throw EAbstractError(rtl_messages::SAbstractError);
    }
    return std::unique_ptr<TNetFormatter>(net);
}

// The extension of a file name, with its dot ("" when it has none).
String Extension(const String& ANomFichier) {
    const size_t point = ANomFichier.find_last_of(u"./");
    return point == String::npos || ANomFichier[point] != u'.' ? String() : ANomFichier.substr(point);
}

// Puts the stream back where it was when the scope ends.
class TGardePosition {
public:
    explicit TGardePosition(TStream* AFlux) : FFlux(AFlux), FPosition(AFlux->Position()) {}
    ~TGardePosition() { FFlux->SetPosition(FPosition); }
    TGardePosition(const TGardePosition&) = delete;
    TGardePosition& operator=(const TGardePosition&) = delete;

private:
    TStream* FFlux;
    int64_t FPosition;
};

} // namespace

// TNetFormatter ---------------------------------------------------------------------------------

std::unique_ptr<TNetFormatter> TNetFormatter::CreerSurFichier(TClasseNetFormatter AClasse,
                                                              IFichierNetBaseFormatter* AFichier) {
    IBinaryFormatter* source = AFichier->GetFormatter();
    source->SetEncoding(AClasse->GetEncodageParDefaut());
    std::unique_ptr<TNetFormatter> formateur =
        Construire(AClasse, source->GetEncoding(), source->GetStream());
    formateur->FFichier = AFichier;
    return formateur;
}

std::unique_ptr<TNetFormatter> TNetFormatter::CreerSurFormatter(TClasseNetFormatter AClasse,
                                                                IBinaryFormatter* AFormateur) {
    return Construire(AClasse, AFormateur->GetEncoding(), AFormateur->GetStream());
}

void TNetFormatter::LireEnteteFichier(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TNetFormatter::LireNetDonnee(TCustomNetDonnee*& ANetDonnee, ComPtr<IResultat>& AResultat) {
    ANetDonnee = nullptr;
    AResultat = nullptr;
}

void TNetFormatter::LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                                 ComPtr<IResultat>& AResultat) {
    ACommande.reset();
    AResultat = nullptr;
}

void TNetFormatter::EcrireEnteteFichier(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TNetFormatter::EcrireNetDonnee(TCustomNetDonnee*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TNetFormatter::EcrireCommande(TCommandeModification*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TNetFormatter::TraduireNomNetDonnee(const String& ANom, const TypeVersion&, String& ANomTraduit) {
    ANomTraduit = ANom;
}

TEncoding* TNetFormatter::GetEncodageParDefaut(TClasseNetFormatter) {
    return TEncoding::UTF8();
}

bool TNetFormatter::Accepte(TClasseNetFormatter, uint16_t, const String&, IBinaryFormatter*) {
    return false;
}

int32_t TNetFormatter::LireVersion(TypeVersion&, TypeProduitVeltrane&) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

TypeProduitVeltrane TNetFormatter::GetProduitEcriture(TClasseNetFormatter) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

void TNetFormatter::EcrireSectionCommande(TCommandeModification* ACommande) {
    try {
        TStream* flux = GetStream();
        flux->Seek(0, soEnd);
        static const String marqueur(SMarqueurCommande);
        WriteString(marqueur);
        const int64_t positionTaille = flux->Position();
        WriteInteger(0);
        EcrireObjetCommande(*this, ACommande);
        const int64_t fin = flux->Position();
        const int64_t taille = fin - positionTaille - 4;
        if (taille > INT32_MAX) throw EWriteError(rtl_messages::SWriteError);
        if (TMemoryStream* memoire = FluxEcritureEnPlace()) {
            // Over the zero written, in the stream's memory: the position stays at the end.
            const int32_t n = int32_t(taille);
            std::memcpy(static_cast<uint8_t*>(memoire->Memory()) + positionTaille, &n, sizeof n);
            return;
        }
        flux->SetPosition(positionTaille);
        WriteInteger(int32_t(taille));
        flux->SetPosition(fin);
    } catch (const EExceptionEcritureCommande&) {
        throw;
    } catch (const Exception& e) {
        throw EExceptionEcritureCommande(NouvelleErreur(e.Message()).get());
    }
}

bool TNetFormatter::EstDebutSection(const String& AMarqueur) {
    TStream* flux = GetStream();
    const int64_t debut = flux->Position();
    const TBytes attendu = GetEncoding()->GetBytes(AMarqueur);
    int32_t n = 0;
    if (flux->Read(&n, 4) == 4 && size_t(n) == attendu.size()) {
        TBytes lu(attendu.size());
        if (flux->Read(lu.data(), n) == n && lu == attendu) return true;
    }
    flux->SetPosition(debut);
    return false;
}

void TNetFormatter::LireSectionCommande(std::unique_ptr<TCommandeModification>& ACommande) {
    ACommande.reset();
    TStream* flux = GetStream();
    auto echec = [&](const String& ANom) {
        return EExceptionLectureStream(NouvelleErreur(Format(SLireCommandeErreurChargement, ANom)).get());
    };
    const String nomFichier = FFichier ? FFichier->GetNom() : String();
    int32_t taille = 0;
    ReadInteger(taille);
    const int64_t debut = flux->Position();
    if (taille < 0 || taille > flux->Size() - debut) throw echec(nomFichier);
    ACommande = LireObjetCommande(*this);
    const String nom = FFichier ? nomFichier : ACommande ? ACommande->NomDonnee() : String();
    if (!ACommande || flux->Position() != debut + taille) {
        ACommande.reset();
        throw echec(nom);
    }
}

// TListeNetFormatterClass -----------------------------------------------------------------------

TClasseNetFormatter TListeNetFormatterClass::ChoisirClassePourFichier(IFichierNetBaseFormatter* AFichier) {
    return ChoisirClasse(AFichier->GetFormatter(), Extension(AFichier->GetNom()));
}

TClasseNetFormatter TListeNetFormatterClass::ChoisirClasse(IBinaryFormatter* AFormateur,
                                                           const String& AExtension) {
    uint16_t signature = 0;
    TStream* flux = AFormateur->GetStream();
    if (flux->Size() > 1) {
        TGardePosition garde(flux);
        flux->SetPosition(0);
        if (flux->Read(&signature, 2) != 2) signature = 0;
    }
    for (TClasseNetFormatter classe : FClasses)
        if (classe->Accepte(signature, AExtension, AFormateur)) return classe;
    return nullptr;
}

int32_t TListeNetFormatterClass::LireVersionFichier(const String& ANomFichier, TClasseNetFormatter& AClasse,
                                                    TypeProduitVeltrane& AProduit, TypeVersion& AVersion) {
    AVersion = TypeVersion();
    AClasse = nullptr;
    AProduit = PVQ_NONASSIGNE;
    std::error_code erreur;
    if (!std::filesystem::exists(std::filesystem::path(ToUtf8(ANomFichier)), erreur)) return -3;
    try {
        TFileStream fichier(ANomFichier, fmOpenRead | fmShareDenyNone);
        TBinaryFormatter formateur(TEncoding::UTF8(), true, &fichier, false);
        return LireVersionFormatter(&formateur, Extension(ANomFichier), AProduit, AVersion, AClasse);
    } catch (const Exception&) {
        return -2;
    }
}

int32_t TListeNetFormatterClass::LireVersionFormatter(IBinaryFormatter* AFormateur, const String& AExtension,
                                                      TypeProduitVeltrane& AProduit, TypeVersion& AVersion,
                                                      TClasseNetFormatter& AClasse) {
    AClasse = ChoisirClasse(AFormateur, AExtension);
    if (!AClasse) return -1;
    TGardePosition garde(AFormateur->GetStream());
    std::unique_ptr<TNetFormatter> formateur = TNetFormatter::CreerSurFormatter(AClasse, AFormateur);
    return formateur->LireVersion(AVersion, AProduit);
}
