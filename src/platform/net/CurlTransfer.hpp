#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/DownloadFile.hpp"
#include "platform/net/HttpTypes.hpp"

namespace platform {

/// One request on a curl easy handle: sets the handle up, collects the reply's headers and body (or streams
/// a download into its file) and turns curl's result into a response. Its callbacks only store bytes.
class CurlTransfer {
  public:
    /// `file` is the download's file, or null for a reply kept in memory; a body larger than `maxBodyBytes`
    /// fails the transfer.
    CurlTransfer(CURL* easy, std::unique_ptr<DownloadFile> file, std::size_t maxBodyBytes);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* easy() const { return easy_; }

    /// Sets every option of the handle for `request`; false when curl refuses one.
    bool configure(const HttpRequest& request);

    /// The response for curl's result of the finished transfer (the handle is out of the multi handle); a
    /// download is stored only for a 2xx reply and its temporary file is gone either way.
    HttpResponse finish(CURLcode result);

  private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    bool acceptBody(std::string_view bytes);
    void acceptHeaderLine(std::string_view line);
    HttpResponse failure(CURLcode result) const;

    CURL* easy_;
    std::unique_ptr<DownloadFile> file_;
    std::size_t maxBodyBytes_;
    std::size_t bodyBytes_ = 0;
    curl_slist* requestHeaders_ = nullptr;
    HttpHeaders headers_;
    std::string body_;
    bool tooLarge_ = false;
    bool fileWriteFailed_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
