#pragma once

#include <QImage>

#include <memory>

struct AVBufferPool;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace orvane::platform {

/// libavcodec's H.264 decoder and libswscale. An operation that can fail gives its error, or an empty text.
class H264Codec {
public:
    H264Codec();

    QString configure(const QByteArray& record);
    QString decode(const QByteArray& units);

    /// The newest decoded picture at `size`, or a null image when there is no new one.
    QImage takePicture(QSize size);

private:
    struct Free {
        void operator()(AVBufferPool* pool) const;
        void operator()(AVCodecContext* context) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwsContext* scaler) const;
    };
    template <typename T>
    using Owned = std::unique_ptr<T, Free>;

    QImage blankPicture(QSize size);

    QByteArray configuration;
    Owned<AVCodecContext> context;
    Owned<AVFrame> newest;
    Owned<SwsContext> scaler;
    Owned<AVBufferPool> pictures;
    qsizetype pictureBytes = 0;
};

} // namespace orvane::platform
