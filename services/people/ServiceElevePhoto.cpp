// The pupils' photos: an external file of the base (genre 10, "ELEVES\<ident>.jpg") that the
// pupil designates, stored as received, through the external-file service when the base has one.

#include "services/people/ServiceEleve.h"

#include "data/settings/FluxSerialisable.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/rtl/Encoding.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "tables/people/TableBrv_Eleve.h"

#include <memory>

namespace {
// The genre of the external files that hold photos.
constexpr uint32_t GenreFichierPhoto = 10;
} // namespace

bool TServiceEleve::AvecFichiersExternes() const { return ListeProxies()->ProxyRecense(IServiceFichierExterne::IID); }

void TServiceEleve::AffecterPhoto(uint32_t ANumeroEleve, TFluxSerialisable* AStream) {
    TypeEleve e;
    if (!Eleves()->TryLireArticle(ANumeroEleve, e)) return;
    EnTransaction([&] {
        IListeServicesInvocables* liste = GetListeProxiesServices();
        if (e.NumeroFichierExternePhoto != 0) {
            ComPtr<IServiceEleve> moi;
            GetServiceEleve(liste, moi);
            moi->SupprimerPhoto(ANumeroEleve);
            Eleves()->LireArticle(ANumeroEleve, e);
        }
        e.NumeroFichierExternePhoto = 0;
        if (AvecFichiersExternes()) {
            ComPtr<IServiceFichierExterne> fichiers;
            GetServiceFichierExterne(liste, fichiers);
            fichiers->CreerFichier(Format(u"ELEVES\\%u.jpg", e.Ident), GenreFichierPhoto, AStream,
                                   e.NumeroFichierExternePhoto);
        }
        Eleves()->ModifierArticle(ANumeroEleve, e);
    });
}

void TServiceEleve::SupprimerPhoto(uint32_t ANumeroEleve) {
    TypeEleve e;
    if (!Eleves()->TryLireArticle(ANumeroEleve, e) || e.NumeroFichierExternePhoto == 0) return;
    EnTransaction([&] {
        const uint32_t fichier = e.NumeroFichierExternePhoto;
        e.NumeroFichierExternePhoto = 0;
        Eleves()->ModifierArticle(ANumeroEleve, e);
        if (AvecFichiersExternes()) {
            ComPtr<IServiceFichierExterne> fichiers;
            GetServiceFichierExterne(GetListeProxiesServices(), fichiers);
            fichiers->SupprimerFichier(fichier, true);
        }
    });
}

ComPtr<IResultat> TServiceEleve::SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauEleves,
                                                           TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) { SupprimerPhoto(n); });
}

void TServiceEleve::LirePhotoEleve(uint32_t ANumeroEleve, TFluxSerialisable*& AStream) {
    AStream = nullptr;
    TypeEleve e;
    if (!Eleves()->TryLireArticle(ANumeroEleve, e) || e.NumeroFichierExternePhoto == 0) return;
    if (!AvecFichiersExternes()) return;
    ComPtr<IServiceFichierExterne> fichiers;
    GetServiceFichierExterne(GetListeProxiesServices(), fichiers);
    fichiers->GetStreamFichier(e.NumeroFichierExternePhoto, AStream);
}

// Count, then for each pupil with a photo its ident and the photo (length, bytes). A pupil whose
// photo cannot be had is left out; the count is written again at the end.
void TServiceEleve::LireToutesPhotosEleves(const TCardinalDynArray& ANumerosEleves, TFluxSerialisable*& AStream) {
    auto flux = std::make_unique<TFluxSerialisable>();
    {
        TBinaryFormatter formateur(TEncoding::UTF8(), true, flux.get(), false);
        const int64_t debut = flux->Position();
        int32_t nombre = 0;
        formateur.WriteInteger(nombre);
        const bool avecFichiers = AvecFichiersExternes();
        ComPtr<IServiceFichierExterne> fichiers;
        if (avecFichiers) GetServiceFichierExterne(GetListeProxiesServices(), fichiers);
        for (uint32_t numero : ANumerosEleves) {
            TypeEleve e;
            if (!Eleves()->TryLireArticle(numero, e)) continue;
            if (!avecFichiers || e.NumeroFichierExternePhoto == 0) continue;
            try {
                TFluxSerialisable* lu = nullptr;
                fichiers->GetStreamFichier(e.NumeroFichierExternePhoto, lu);
                std::unique_ptr<TFluxSerialisable> photo(lu);
                if (!photo || photo->Size() == 0) continue;
                formateur.WriteCardinal(e.Ident);
                formateur.WriteStream(photo.get());
                ++nombre;
            } catch (const Exception&) {
                // That pupil is skipped.
            }
        }
        if (nombre > 0) {
            flux->SetPosition(debut);
            formateur.WriteInteger(nombre);
            flux->Seek(0, soEnd);
        }
    }
    AStream = flux.release();
}
